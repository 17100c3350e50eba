// numira-cli geom: plane analytic geometry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runcli.h"

namespace {

using numira::testing::runCli;

// Prepends "geom" so the cases list only the subcommand and its operands.
std::vector<std::string> command(std::initializer_list<const char*> words) {
  std::vector<std::string> args{"geom"};
  for (const char* w : words) args.emplace_back(w);
  return args;
}

TEST(GeomPlaneCli, PrintsWhatEachHandlerWrites) {
  struct Case {
    std::initializer_list<const char*> args;
    std::string out;
  };
  const Case cases[] = {
      {{"points", "0", "0", "1", "1"},
       "distancia\t1.4142135623731\nmedio\t0.5  ,  0.5\npendiente1\t1\npendi2\tPendiente creciente\n"
       "ordenada1\t0\nafin\tFunción lineal\nvecto1\t0 , 0 + t ( 1 , 1 )\npara1\tx = 0 + 1·t\npara2\ty = 0 + 1·t\n"
       "continua1\t(x - 0) / 1 = (y - 0) / 1\ninterpola\ty = 0 + 1(x - 0)\nexplicita\t-> y = 1x  +0\n"
       "explicita1\t-> y = 1x  +0\ngeneral\t1x - y +0 = 0\n"},
      {{"pointline", "1", "0", "-5", "1", "0"}, "distanciapr1\td = 4 / 1\ndistanciapr\t4\n"},
      {{"lines", "0", "1", "0", "1", "-1", "0"},
       "u\t= (-1,0)\nv\t= (1,1)\ncosenofi\t-0.71\nfi\t135.23°\npp1\tx = P1 = 0\npp2\ty = P2 = 0\n"
       "interseccion\t0  ,  0\n"},
      {{"circle", "4", "5", "1", "1"},
       "kk\thidden\nla\tshown\nlb\tshown\nradioc\t5\necuac\tx²+y²-2x-2y-23=0\nla\t=-2\nlb\t=-2\n"},
      {{"ellipse", "3", "5"},
       "ecueli\tx ²/9 + y ² /25 = 1\necuhiper\tx ²/9 - y ² /25 = 1\nc1\t4\nc2\t5.8309518948453\nff1\t8\n"
       "ff2\t11.6619037896906\nex1\t0.8\nex2\t1.9436506316151\n"},
      {{"parabola", "3", "6", "1", "2"}, "parap\t4\nparaecu\t(y-2)² = 8(x-1)\nparaf\t3 , 2\n"},
      {{"parabola", "2", "6", "2", "2"}, "parap\tsin solución\nparaecu\tsin solución\nparaf\tsin solución\n"},
  };
  // Exact comparison pins the order as well. In the circle case, la and lb are printed twice,
  // first as "shown" and later with their values.
  for (const Case& c : cases) {
    const auto run = runCli(command(c.args));
    // The first word of each case is the subcommand, so it names the case.
    SCOPED_TRACE(*c.args.begin());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

TEST(GeomPlaneCli, NotationDecimalsAndOperandsAsTyped) {
  // The inputs' shown texts follow --deci and the notation; a text that is
  // not a number reads 0; "-2" is a number, not an option.
  auto run = runCli(command({"points", "--notation", "E", "--deci", "4", "0.12345", "x", "-2", "1"}));
  ASSERT_EQ(run.status, 0) << run.err;
  // The point's texts follow --deci 4 and the comma, so 0.12345 shows as 0,1235, and "x" reads 0.
  // The direction -2 - 0.12345 keeps all of its digits, as -2,12345.
  EXPECT_NE(run.out.find("vecto1\t0,1235 , 0 + t ( -2,12345 , 1 )\n"), std::string::npos) << run.out;
  run = runCli(command({"points", "1", "2", "1", "5"}));
  // Two points with the same x give a vertical line: the slope prints as 1E17, and the general and
  // explicit forms become x - 1 = 0 and x = 1.
  EXPECT_NE(run.out.find("pendiente1\t1E17\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("general\tx - 1 = 0\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("explicita\t-> x = 1\n"), std::string::npos) << run.out;
}

TEST(GeomPlaneCli, UsageErrorsExitTwo) {
  // The cases are a missing operand, an option the subcommand does not accept, and an unknown
  // option.
  for (const auto& args : {command({"points", "1", "2", "3"}), command({"ellipse", "--deci", "3", "1", "2"}),
                           command({"circle", "--bogus", "1", "2", "3", "4"})}) {
    SCOPED_TRACE(args[1]);
    const auto run = runCli(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    // Even for ellipse and circle, the usage on the error stream contains "geom points", so one
    // usage text covers the plane subcommands.
    EXPECT_NE(run.err.find("geom points"), std::string::npos) << "the usage is printed";
  }
}

}  // namespace
