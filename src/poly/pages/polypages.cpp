/*
 * Collects the page builders of every polinomio page group into one factory, each add call
 * registering into the same local factory before it is returned.
 */
#include "polypages.h"

#include "poly/pages/complexpage.h"
#include "poly/pages/fractionpages.h"
#include "poly/pages/functionspage.h"
#include "poly/pages/matrixpages.h"
#include "poly/pages/equationpages.h"
#include "poly/pages/polynomialpages.h"

namespace numira::poly {

modframe::PageFactory pageFactory() {
  modframe::PageFactory pages;
  addPolynomialPages(pages);
  addFractionPages(pages);
  addMatrixPages(pages);
  addComplexPage(pages);
  addEquationPages(pages);
  addFunctionsPage(pages);
  return pages;
}

}  // namespace numira::poly
