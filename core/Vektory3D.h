// The 3D vector types of the drawing and terrain code (glm in place of the vector
// geometry library the program was designed with).
#pragma once

#include <glm/vec3.hpp>

using TVector3f = glm::vec3;
using TVector3d = glm::dvec3;
