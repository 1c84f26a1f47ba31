// Layer operations over a whole element list.
#pragma once

class tPrvky;
class tVrstvySeznam;
class tVrstvyPocetPrvku;

// Empties aCil and counts every element of the list by its layer; nullptr does nothing.
void SpocitejPrvkyPodleVrstev(const tPrvky& aPrvky, tVrstvyPocetPrvku* aCil);
// Re-orders the list layer by layer in the layers' user order (reversed with
// aPrvniNavrch), so that the elements of the first layer come first and are drawn at
// the bottom; the order within a layer is kept. Elements on a layer number outside the
// list go last.
void SeradPodleVrstev(tPrvky& aPrvky, const tVrstvySeznam& aVrstvy, bool aPrvniNavrch);
