#include "modframe/run.h"
#include "stats/pages/statspages.h"

// Starts the statistics module with its pages through the shared runner.
int main(int argc, char** argv) {
  return numira::modframe::runModule(argc, argv, numira::modframe::Module::Estadistica, numira::stats::pageFactory());
}
