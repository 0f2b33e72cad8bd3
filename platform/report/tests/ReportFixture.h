#pragma once
#include <QMap>
#include <QString>
#include <QTemporaryDir>

namespace qxtest {

// A throw-away folder for report tests: small databases made from SQL scripts and templates
// written file by file.
class ReportFixture {
public:
    QString dir() const { return m_dir.path(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Creates a database file from a script of CREATE and INSERT statements; its path.
    QString database(const QString &name, const QString &script) const;
    // Writes a template folder <dir>/Informes/<code>/<name>/ from its files; the report file
    // name a caller would hand over: <dir>/Informes/<code>/<name>.rpt.
    QString reportTemplate(const QString &code, const QString &name, const QMap<QString, QString> &files) const;
    void writeFile(const QString &path, const QString &text) const;

private:
    QTemporaryDir m_dir;
};

} // namespace qxtest
