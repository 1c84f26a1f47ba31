// The straight skeleton of plan polygons by the wavefront method of Felkel and
// Obdržálek: every vertex moves along its bisector; an edge event happens where two
// neighbouring bisectors meet, a split event where the bisector of a reflex vertex
// reaches an opposite edge. The lines are linked at their ends so that the face over
// each outline edge can be walked: the planes of a roof of equal pitch.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct tKostraPoint {
  double x = 0, y = 0;
};

// A line through a point; the direction is not normalised.
struct tKostraRay {
  double ax = 0, ay = 0, qx = 0, qy = 0;
};

struct tKostraEdge;

// An input vertex, a node made by an event, or a queued event.
struct tKostraVertex {
  tKostraPoint Point;
  tKostraRay Axis;
  tKostraEdge* LeftEdge = nullptr;
  tKostraEdge* RightEdge = nullptr;
  tKostraVertex* LeftVertex = nullptr;
  tKostraVertex* RightVertex = nullptr;
  tKostraVertex* OrigVertex = nullptr;
  tKostraVertex* NextVertex = nullptr;
  tKostraVertex* PrevVertex = nullptr;
  bool Done = false;
  bool Node = false;
  double NodeDistance = -1;
  uint8_t Typ = 0;  // 0 edge event or input vertex, 1 split event
  int32_t ID = 0;
};

struct tKostraEdge {
  tKostraVertex* Vertex = nullptr;
  tKostraVertex* NextVertex = nullptr;
  tKostraRay Ray;
};

struct tKostraSkeletonLine;

struct tKostraSkeletonPoint {
  tKostraVertex* Vertex = nullptr;
  tKostraSkeletonLine* Left = nullptr;
  tKostraSkeletonLine* Right = nullptr;
};

struct tKostraSkeletonLine {
  bool pom = false;  // the first of the two lines leaving a reflex vertex at a split
  tKostraSkeletonPoint Lower, Higher;
  int32_t ID = 0;
};

class tKostraSkeleton {
public:
  tKostraSkeletonLine* AddLine(const tKostraSkeletonLine& l);
  tKostraSkeletonLine* AddLinePar(tKostraVertex* LowVertex, tKostraVertex* HighVertex);
  // Fill the missing neighbour links of the lower or the higher end.
  void DoplnDolni(tKostraSkeletonLine* l);
  void DoplnHorni(tKostraSkeletonLine* l);
  int Count() const { return int(fLinie.size()); }
  tKostraSkeletonLine* GetLine(int Index) const { return fLinie[size_t(Index)].get(); }

private:
  std::vector<std::unique_ptr<tKostraSkeletonLine>> fLinie;
};

// One ring of vertices, the interior on the left of every edge.
class tKostraLAV {
public:
  void AddPoint(double xx, double yy);
  tKostraVertex* AddVertex(int Index, const tKostraVertex& Vertex);
  tKostraVertex* GetVertex(int Index) const { return fVrcholy[size_t(Index)].get(); }
  int Count() const { return int(fVrcholy.size()); }
  void Clear() { fVrcholy.clear(); }

private:
  std::vector<std::unique_ptr<tKostraVertex>> fVrcholy;
};

// The rings of an outline; after the build one more ring holds the nodes, which the
// skeleton's lines refer to, so the set outlives every reading of the skeleton.
class tKostraSLAV {
public:
  tKostraLAV* AddLAV(std::unique_ptr<tKostraLAV> aLav);
  tKostraLAV* GetLAV(int Index) const { return fKruhy[size_t(Index)].get(); }
  int Count() const { return int(fKruhy.size()); }
  // Once per set.
  void SestavSkeleton(tKostraSkeleton& aSkeleton);

private:
  std::vector<std::unique_ptr<tKostraLAV>> fKruhy;
};

// The face over the outline edge that starts at the input vertex: from the edge's start
// over the skeleton to its end. Empty when the vertex has no usable line.
std::vector<tKostraPoint> StenaKostry(const tKostraSkeleton& aSkeleton, const tKostraVertex* aVrchol);
