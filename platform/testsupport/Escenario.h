#pragma once
#include "platform/report/PrintJob.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/ProgramFolder.h"
#include "platform/ui/clsMensaje.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>

class QWidget;

namespace qxtest {

// The entity a test program folder holds when asked for one.
struct EntidadPrueba {
    static inline const QString FJURIDICA = QStringLiteral("A");
    static inline const QString NIF = QStringLiteral(" 12345674");
    static inline const QString DISCRIMI = QStringLiteral("ZZ");
    static inline const QString RAZSOCIAL = QStringLiteral("Talleres Ondarra");
    // The command-line argument with which the umbrella program starts a programme program for it.
    static QString Argumento() { return NIF + u',' + DISCRIMI; }
};

// What a program's form test starts from: a throw-away program folder with every database (and,
// when asked, the test entity with complete general data), and the recorders of messages, library
// errors and prints, so no dialog blocks and nothing reaches a printer.
class Escenario {
public:
    // conEntidad: the test entity in the general database; sqlGeneral: further statements on it.
    explicit Escenario(bool conEntidad = false, const QString &sqlGeneral = {});
    ~Escenario();

    bool ok = false;

    ProgramFolder &carpeta() const { return *m_pf; }
    QString dir() const { return m_pf->dir(); }
    MensajesPrueba &msg() const { return *m_msg; }
    ErrorRecorder &errores() const { return *m_errores; }
    report::PrintJobRecorder &impresiones() const { return *m_impresiones; }
    QStringList textos() const { return m_msg->textos(); }
    QString ultimo() const { return m_msg->cuenta() ? m_msg->ultimo().texto : QString(); }

    // Statements on a database of the folder, by its settings key (BASGEN, BASAX, BASKW ...).
    bool sql(const QString &clave, const QString &sentencias) const { return m_pf->sql(clave, sentencias); }
    // One statement with bound values on a database of the folder.
    bool ejecutar(const QString &clave, const QString &sentencia, const QVariantList &parametros) const;
    // First value of a query on a database of the folder, as text ("" for none or Null).
    QString valor(const QString &clave, const QString &consulta, const QVariantList &parametros = {}) const;
    int cuenta(const QString &clave, const QString &consulta, const QVariantList &parametros = {}) const
    {
        return valor(clave, consulta, parametros).toInt();
    }
    // The login user's language ("C" Spanish, "E" Basque) for the programs started on the folder.
    bool idioma(const QString &letra) const;

private:
    std::unique_ptr<ProgramFolder> m_pf;
    std::unique_ptr<MensajesPrueba> m_msg;
    std::unique_ptr<ErrorRecorder> m_errores;
    std::unique_ptr<report::PrintJobRecorder> m_impresiones;
};

// The names of those of `controles` the message box `m` covers where it stands, as they stand on
// the screen.
QStringList Tapadas(const MensajesPrueba::Mostrado &m, const QList<QWidget *> &controles);
// The names of those of `controles` the buttons of the message box `m` stand over where it stands.
QStringList Bajo_Botones(const MensajesPrueba::Mostrado &m, const QList<QWidget *> &controles);
// The controls of a window a person's click acts on (Ventanas::Es_Pulsable), as it shows them now:
// buttons, tick boxes and options, boxes, drop-down lists, lists and tab bars.
QList<QWidget *> Pulsables(QWidget *ventana);

} // namespace qxtest
