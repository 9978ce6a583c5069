/*
 * Makes the one shared pool on first use and returns the same one afterwards.
 */
#include "hall/pooling/uni_pooling_class.h"

namespace Hall {

UniPoolingClass& UniPoolingClass::Instance() {
  static UniPoolingClass instance;
  return instance;
}

}  // namespace Hall
