// Prepares the OpenGL state for the surfaces of one material: the hatch pattern or the
// adjusted texture bound through the caches, the texture scale and rotation, or a plain
// colour where textures are not shown.
#pragma once

class tMaterial;
class tPlatno;

// Wireframe outlines leave every state as it is.
void mglPriprav(const tMaterial& aMaterial, const tPlatno& Kde);
