/*
 * Hands out one shared thread pool, built on first call.
 */
#include "insight/background_work.h"

namespace quorvel {
namespace {

Q_GLOBAL_STATIC(QThreadPool, pool)

}  // namespace

QThreadPool* BackgroundPool() {
  // Null once the pool is destroyed at exit.
  return pool();
}

}  // namespace quorvel
