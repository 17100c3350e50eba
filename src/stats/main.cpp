#include "modframe/modulewindow.h"

int main(int argc, char** argv) {
  return numira::modframe::runPlaceholderWindow(argc, argv, QStringLiteral("estadistica"), QStringLiteral("Estadística"));
}
