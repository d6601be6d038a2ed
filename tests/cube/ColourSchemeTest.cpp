// The faces' colours a user may give.
#include "tests/cube/ModelCases.h"

#include <gtest/gtest.h>

namespace seqshift {
namespace {

using namespace cubetest;

TEST(ColourScheme, SixColoursOrAReason) {
  const cube::ColourScheme scheme =
      cube::ParseColourScheme("#fff,#ff0000,green,#000000,orange,Blue");
  EXPECT_EQ(scheme.Of(cube::Face::U), "#fff");
  EXPECT_EQ(scheme.Of(cube::Face::B), "Blue");
  for (const char* wrong :
       {"", "#fff,#fff,#fff,#fff,#fff", "#fff,#fff,#fff,#fff,#fff,#fff,#fff",
        "#ffff,#fff,#fff,#fff,#fff,#fff", "red\" onload=\"x,b,c,d,e,f", "url(#x),b,c,d,e,f",
        "#fff,,#fff,#fff,#fff,#fff", "yelow,red,green,white,orange,blue",
        "red,red,red,red,red,bleu", "a,b,c,d,e,f", "red,red,red,red,red,transparent"}) {
    EXPECT_THROW(cube::ParseColourScheme(wrong), std::invalid_argument) << wrong;
  }
  try {
    cube::ParseColourScheme("yelow,red,green,white,orange,blue");
    ADD_FAILURE() << "a misspelt colour name was taken";
  } catch (const std::invalid_argument& wrong) {
    EXPECT_STREQ(wrong.what(), "'yelow' is not a colour: write #rgb, #rrggbb or a CSS colour name");
  }
  const std::string svg =
      cube::CaseDiagramSvg(cube::CaseState::Of({}), "",
                           {cube::ParseColourScheme("gold,coral,lime,snow,Crimson,NAVY"),
                            cube::DiagramView::Net, std::nullopt});
  EXPECT_NE(svg.find(R"(data-facelet="U1" fill="gold")"), std::string::npos);
  EXPECT_NE(svg.find(R"(data-facelet="B9" fill="NAVY")"), std::string::npos);
}

}  // namespace
}  // namespace seqshift
