/*
 * Creates the shared signal object on first use and returns it.
 */
#include "WindowSignals.h"

WindowSignals& WindowSignals::instance() {
    static WindowSignals instance;
    return instance;
}
