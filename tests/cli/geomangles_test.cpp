// numira-cli geom angle, dms and triangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runcli.h"

namespace {

using numira::testing::runCli;

// The value printed for a key, "<none>" when the key is not printed.
std::string line(const std::string& out, const std::string& key) {
  const std::string start = key + "\t";
  // rfind finds the last line that starts with the key, so a key printed more than once yields its
  // last value.
  std::size_t at = out.rfind("\n" + start);
  // Position 0 is used only when the key opens the output and appears nowhere later. Otherwise
  // ++at steps past the newline onto the key itself.
  if (out.rfind(start, 0) == 0 && at == std::string::npos) at = 0;
  else if (at != std::string::npos) ++at;
  else return "<none>";
  // When the line has no newline, end is npos, the length wraps to a huge value and substr takes
  // the rest of the text. For "a\t1\nb\t2\n" and key "b": at is 4, end is 7, and substr(6, 1)
  // gives "2".
  const std::size_t end = out.find('\n', at);
  return out.substr(at + start.size(), end - at - start.size());
}

TEST(GeomAnglesCli, PrintsTheHandlersOutputs) {
  struct Case {
    std::vector<std::string> args;
    std::string key;
    std::string value;
  };
  const Case cases[] = {
      {{"geom", "angle", "deg", "90"}, "obtuso", "90º. Ángulo recto (90º)"},
      {{"geom", "angle", "deg", "90"}, "gradoscen", "100"},
      {{"geom", "angle", "deg", "90"}, "gradosrad", "1/2"},
      {{"geom", "angle", "deg", "90"}, "pie3.endangle", "90"},
      {{"geom", "angle", "deg", "1"}, "comple", "89 º"},
      {{"geom", "angle", "deg", "10.99999"}, "gradossex2", "11 grados  0 minutos  0 segundos"},
      {{"geom", "angle", "--notation", "E", "deg", "30.5"}, "revoluciones", "0,08"},
      {{"geom", "angle", "--radio", "2", "deg", "180"}, "arco", "6.28318530717959"},
      {{"geom", "angle", "cen", "100"}, "gradossex", "90"},
      {{"geom", "angle", "pi", "1"}, "gradosrad", ""},
      {{"geom", "angle", "rev", "-0.25"}, "gradossex", "-90"},
      {{"geom", "angle", "dms", "10", "30", "36"}, "gradossex", "10.51"},
      {{"geom", "dms", "add", "10", "40", "50", "5", "30", "20"}, "gr3", "16"},
      {{"geom", "dms", "sub", "0", "0", "0", "0", "0", "90"}, "acas", "-2"},
      {{"geom", "dms", "sub", "0", "0", "0", "0", "0", "90"}, "se3", "30"},
      {{"geom", "triangle", "right", "3", "4"}, "hip", "5"},
      {{"geom", "triangle", "right", "3", "4"}, "pendiente", "Pendiente:133.3 %"},
      {{"geom", "triangle", "right", "3", "4", "2"}, "htales", "10"},
      {{"geom", "triangle", "--notation", "E", "right", "1.5", "2"}, "hip", "2,5"},
      {{"geom", "triangle", "leg", "a", "100", "4", "5"}, "cata", "3"},
      {{"geom", "triangle", "ratio", "sen", "0.5"}, "arcsenc", "30"},
      {{"geom", "triangle", "angle", "tan", "90"}, "tanc", "e"},
      {{"geom", "triangle", "general", "3", "1", "30"}, "aa", "136.8132"},
      {{"geom", "triangle", "general", "1", "1", "60"}, "tcos", " = 2-1=1"},
  };
  for (const Case& c : cases) {
    // Every case has at least three arguments, so args[1] and args[2] are always valid.
    SCOPED_TRACE(c.args[1] + " " + c.args[2] + " " + c.args.back());
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(line(run.out, c.key), c.value) << run.out;
  }
}

// Input errors and computation faults exit with 1 and print their message as a full line on
// standard output.
TEST(GeomAnglesCli, InputErrorsAndFaultsExitOne) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"geom", "triangle", "right", "0", "0"}, "error: El cateto no puede ser mayor que la hipotenusa"},
      {{"geom", "triangle", "right", "3", "x"}, "error: «x» no es un valor numérico válido"},
      {{"geom", "triangle", "leg", "a", "1", "6", "5"},
       "error: La hipotenusa h siempre debe ser mayor que los catetos (a ó b)"},
      {{"geom", "triangle", "ratio", "cos", "1.5"}, "error: El valor debe estar entre -1 y +1"},
      {{"geom", "triangle", "angle", "cot", "0"}, "error: División por cero"},
      {{"geom", "triangle", "general", "2", "2", "0"}, "error: El lado c es 0: no hay triángulo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(c.error + "\n"), std::string::npos) << run.out;
  }
  // Nothing is printed for the angles of a flat triangle.
  EXPECT_EQ(line(runCli({"geom", "triangle", "general", "2", "2", "0"}).out, "aa"), "<none>");
}

// Only the exit status is checked here. The cases cover unknown units and subcommands, wrong
// operand counts, a --deci value outside the accepted set, and an option the subcommand does not
// take.
TEST(GeomAnglesCli, UsageErrorsExitTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"geom", "angle", "grad", "90"},
      {"geom", "angle", "deg"},
      {"geom", "angle", "dms", "1", "2"},
      {"geom", "dms", "mul", "1", "2", "3", "4", "5", "6"},
      {"geom", "triangle", "right", "3"},
      {"geom", "triangle", "leg", "c", "1", "2", "3"},
      {"geom", "triangle", "ratio", "sec", "1"},
      {"geom", "triangle", "oblique", "1", "2", "3"},
      {"geom", "angle", "--deci", "3", "deg", "90"},
      {"geom", "triangle", "--radio", "2", "right", "3", "4"},
  };
  for (const auto& args : cases) {
    // Every case has a third word, either the unit, the subcommand or an option.
    SCOPED_TRACE(args[2]);
    EXPECT_EQ(runCli(args).status, 2);
  }
}

TEST(GeomAnglesCli, ANegativeOperandIsANumber) {
  const auto run = runCli({"geom", "angle", "deg", "-30"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The leading minus of "-30" is read as part of a number, not as an option, and the angle falls
  // in quadrant 4.
  EXPECT_EQ(line(run.out, "cuadrante"), "4");
}

}  // namespace
