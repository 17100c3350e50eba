/*
 * Runs the Geometría module's window with the geometry pages built by pageFactory.
 */
#include "geom/pages/geompages.h"
#include "modframe/run.h"

int main(int argc, char** argv) {
  return numira::modframe::runModule(argc, argv, numira::modframe::Module::Geometria, numira::geom::pageFactory());
}
