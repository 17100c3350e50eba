/*
 * Runs the Polinomio module by passing the command line and the page factory to runModule and
 * returning its exit code.
 */
#include "modframe/run.h"
#include "poly/pages/polypages.h"

int main(int argc, char** argv) {
  return numira::modframe::runModule(argc, argv, numira::modframe::Module::Polinomio, numira::poly::pageFactory());
}
