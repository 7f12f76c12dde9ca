/*
 * Joins the compiled-in source root and a relative path.
 */
#include "TestData.h"

extern const char glowmereSourceRoot[]; // SourceRoot.cpp

QString sourcePath(QAnyStringView relative) {
    return QString::fromUtf8(glowmereSourceRoot) + u'/' + relative.toString();
}
