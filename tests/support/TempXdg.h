#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the XDG folders at a fresh temporary directory for the lifetime of the object,
// so a test never touches the user's own files.
class TempXdg {
public:
    TempXdg();
    ~TempXdg();
    QString path() const { return m_dir.path(); }
    QString configHome() const { return m_dir.path() + QStringLiteral("/config"); }
    QString dataHome() const { return m_dir.path() + QStringLiteral("/data"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldConfig;
    QByteArray m_oldData;
};
