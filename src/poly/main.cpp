#include "modframe/modulewindow.h"

int main(int argc, char** argv) {
  return numira::modframe::runPlaceholderWindow(argc, argv, QStringLiteral("polinomio"), QStringLiteral("Polinomios"));
}
