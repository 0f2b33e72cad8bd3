#pragma once
#include <QString>
#include <QTemporaryDir>

namespace qxtest {

// A throw-away program folder: the default settings file and every database, made by the same
// first-start code the programs run. The settings under the user's home folder (work folder,
// diskette, send folder) point into home() inside the temporary folder.
class ProgramFolder {
public:
    ProgramFolder();
    bool ok() const { return m_ok; }
    QString dir() const { return m_dir.path(); }
    QString ini() const;
    QString home() const;
    // Path of a database by its [Parametros] key (BASGEN, BASAX, BASKW, BASZJ, BASXK, BASJZ, BASWQ).
    QString base(const QString &iniKey) const;
    QString general() const { return base(QStringLiteral("BASGEN")); }
    // Runs statements on a database of the folder; fails the test's QVERIFY when one fails.
    bool sql(const QString &iniKey, const QString &statements) const;

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

} // namespace qxtest
