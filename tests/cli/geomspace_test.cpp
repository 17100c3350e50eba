// numira-cli geom vectors and geom space.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runcli.h"

namespace {

using numira::testing::runCli;

// Every output line is compared exactly, in order, so an added or reordered line fails the case.
TEST(GeomSpaceCommand, PrintsEveryOutputOfTheHandler) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // The three points of the plane case lie on one line, so detepla3 reads "sin solución" instead
  // of a plane equation.
  const Case cases[] = {
      {{"geom", "vectors", "scalar", "1", "2", "3", "4", "5", "6"},
       "ucarte\t1i+2j+3k\nvcarte\t4i+5j+6k\nwcarte\t1i+1j+1k\n"
       "umod\t3.74165738677394\nvmod\t8.77496438739212\nwmod\t1.73205080756888\n"
       "escalar\t(u) · (v) = 4 + 10 + 18 = 32\nescalar2\t|u| · |v| = 3.7417 · 8.775 = 32.83\n"
       "escalar3\tcos (u^v) = (u) · (v) / |u| · |v| = 0.975\nescalar4\tÁngulo u^v = 0.224 rad.  ó  12.839º\n"},
      {{"geom", "vectors", "mixed", "1", "2", "3", "4", "5", "6", "1", "1", "1"},
       "ucarte\t1i+2j+3k\nvcarte\t4i+5j+6k\nwcarte\t1i+1j+1k\n"
       "umod\t3.74165738677394\nvmod\t8.77496438739212\nwmod\t1.73205080756888\n"
       "det\ti | j | k\ndet\t1 | 2 | 3\ndet\t4 | 5 | 6\ndeti\t2 | 3\ndeti\t5 | 6\ndetj\t1 | 3\ndetj\t4 | 6\n"
       "detk\t1 | 2\ndetk\t4 | 5\nresulvecto\t-3i + 6j + -3k\nmodvectorial\t7.34846922834953\n"
       "labelmixto\t(1i+1j+1k) · (-3i + 6j + -3k) =0\n"},
      {{"geom", "space", "line", "0", "0", "0", "1", "2", "3"},
       "labelecua\tEcuación vectorial de la recta:\nvectorab\t1 , 2 , 3\ndistanciaab\t3.74165738677394\n"
       "vectorac\t1 , 1 , 1\ndistanciaac\t1.73205080756888\n"
       "vecto3d\t(x , y , z) = (0 , 0 , 0) + k ( 1 , 2 , 3 )\npara3d1\tx = 0 + 1·k\npara3d2\ty = 0 + 2·k\n"
       "para3d3\tz = 0 + 3·k\nextra\t(x -0) / 1= (y-0) / 2= (z-0) / 3\n"},
      {{"geom", "space", "plane", "0", "0", "0", "1", "1", "1", "2", "2", "2"},
       "labelecua\tEcuación vectorial del plano:\nvectorab\t1 , 1 , 1\ndistanciaab\t1.73205080756888\n"
       "vectorac\t2 , 2 , 2\ndistanciaac\t3.46410161513775\n"
       "vecto3d\t(x , y , z) = (0 , 0 , 0) + k ( 1 , 1 , 1 ) + t ( 2 , 2 , 2 )\n"
       "para3d1\tx = 0 +  1·k +  2·t\npara3d2\ty = 0 +  1·k +  2·t\npara3d3\tz = 0 +  1·k +  2·t\n"
       "detp\tx - 0 | 1 | 2\ndetp\ty - 0 | 1 | 2\ndetp\tz - 0 | 1 | 2\ndetepla3\tsin solución\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1] + " " + c.args[2]);
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

TEST(GeomSpaceCommand, ShownTextsFollowTheNotationAndDecimals) {
  // The point's fields show 4 decimals of 1.23456 with the European comma;
  // the numbers computed are written in their plain form.
  const auto run = runCli({"geom", "space", "--notation", "E", "--deci", "4", "plane", "1.23456", "-0.5", "0", "2",
                           "-0.5", "0", "1.23456", "-0.5", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The point's coordinate is shown rounded to 1,2346, while the computed difference 2 - 1.23456
  // keeps every digit, as 0,76544.
  EXPECT_NE(run.out.find("para3d1\tx = 1,2346 +  0,76544·k +  0·t\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("para3d2\ty = -0,5 +  0·k +  0·t\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("detp\tx - 1,2346 | 0,76544 | 0\n"), std::string::npos) << run.out;
  // vectorab shows 0,77, two decimals, while distanciaab prints the full 0,76544.
  EXPECT_NE(run.out.find("vectorab\t0,77 , 0 , 0\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("distanciaab\t0,76544\n"), std::string::npos) << run.out;

  // A text that is not a number reads 0.
  const auto word = runCli({"geom", "vectors", "vector", "abc", "2", "3", "4", "5", "6"});
  ASSERT_EQ(word.status, 0);
  // The word "abc" in the first component reads 0 and becomes 0i.
  EXPECT_NE(word.out.find("ucarte\t0i+2j+3k\n"), std::string::npos) << word.out;
}

TEST(GeomSpaceCommand, AnOverflowIsAnError) {
  // 1e200 times 1e200 lies beyond the range of a double. The run exits with 1 and prints the range
  // error instead of the scalar product.
  const auto run = runCli({"geom", "vectors", "scalar", "1e200", "0", "0", "1e200", "0", "0"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("error: Resultado fuera de rango\n"), std::string::npos) << run.out;
  // No scalar-product line is written once the product overflows.
  EXPECT_EQ(run.out.find("escalar\t"), std::string::npos) << run.out;
}

TEST(GeomSpaceCommand, UsageErrorsExitWithTwo) {
  // These cases cover a missing subcommand, an unknown one, too few operands for scalar, mixed and
  // plane or line, an unknown space figure, and a --deci value that is not accepted.
  const std::vector<std::vector<std::string>> cases = {
      {"geom", "vectors"},
      {"geom", "vectors", "cross", "1", "2", "3", "4", "5", "6"},
      {"geom", "vectors", "scalar", "1", "2", "3", "4", "5"},
      {"geom", "vectors", "mixed", "1", "2", "3", "4", "5", "6"},
      {"geom", "space", "plane", "0", "0", "0", "1", "1", "1"},
      {"geom", "space", "line", "0", "0", "0", "1", "1"},
      {"geom", "space", "circle", "0", "0", "0", "1", "1", "1"},
      {"geom", "space", "--deci", "3", "line", "0", "0", "0", "1", "1", "1"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.back());
    const auto run = runCli(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    // The usage printed for both geom vectors and geom space contains "geom vectors".
    EXPECT_NE(run.err.find("geom vectors"), std::string::npos) << run.err;
  }
}

}  // namespace
