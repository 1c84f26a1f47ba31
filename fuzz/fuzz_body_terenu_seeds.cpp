// Writes the starting corpus of fuzz_body_terenu into the folder given: a text point
// list, its PSP and DMH line files and a GPX file.
#include "fuzz/cile/ZarodkyFuzz.h"

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  UlozZarodek(slozka, QStringLiteral("body.txt"),
              "1 -745123,5 -1043210,25 312,5 roh domu\r\n2;komentar\r\n3\t10.5\t20\t\t1e2\tpata svahu\r\n");
  UlozZarodek(slozka, QStringLiteral("spojnice.psp"), ".L\r\n1\r\n2\r\n.L\r\n2\r\n3\r\n");
  UlozZarodek(slozka, QStringLiteral("spojnice.dmh"), "1 2\r\n2\t3 4\r\n");
  UlozZarodek(slozka, QStringLiteral("body.gpx"),
              "\xEF\xBB\xBF<?xml version=\"1.0\"?><gpx><wpt lat=\"50.1\" lon=\"14.4\"><ele>312.4</ele>"
              "<name>A</name><desc>d</desc><cmt>c</cmt></wpt><wpt lat=\"50,2\" lon=\"14.5\"/></gpx>");
  return 0;
}
