#pragma once

#include <QAnyStringView>
#include <QString>

// Files the tests read from the source tree: fixtures, mocks, configuration. Only SourceRoot.cpp
// names where the tree lies, so that no other compile names the clone's absolute path and the
// compiler cache serves every clone.

// A path relative to the root of the source tree.
QString sourcePath(QAnyStringView relative);

#ifdef GLOWMERE_TEST_DATA
// A path relative to the source folder of the test being built (GLOWMERE_TEST_DATA, from the root).
inline QString testData(QAnyStringView relative) {
    return sourcePath(QStringLiteral(GLOWMERE_TEST_DATA "/") + relative.toString());
}
#endif
