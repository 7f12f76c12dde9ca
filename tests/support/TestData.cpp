#include "TestData.h"

QString sourcePath(QAnyStringView relative) {
    return QStringLiteral(GLOWMERE_SOURCE_ROOT "/") + relative.toString();
}
