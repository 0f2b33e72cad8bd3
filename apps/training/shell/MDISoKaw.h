#pragma once
#include "apps/shared/VentanaPrograma.h"
#include "apps/training/shell/ModVarCon.h"
#include "platform/report/ReportControl.h"

#include <QHash>
#include <functional>
#include <optional>

// Main window of the training program (the rest of the program lives in namespace kw04): its
// toolbar opens the action wizard, the action list, the risk-prevention and quality questionnaire,
// the authorisation and the regulation documents.
// It owns the program state and the report control, and opens the program's screens by name.
class MDISoKaw : public VentanaPrograma {
    Q_OBJECT
public:
    explicit MDISoKaw(Sesion &sesion, QWidget *parent = nullptr);
    static const DescripcionPrograma &Descripcion();

    kw04::ModVarCon &estado() { return m_estado; }
    // True once the start's first screen (questionnaire or authorisation, when due) was opened.
    bool Primera_Pantalla_Hecha() const { return m_primeraHecha; }
    report::ReportControl &Informe() { return m_informe; }

    // Screens by name. A screen is made afresh each time it is shown, as a maximised child window
    // without close box; it closes itself when the user leaves it. A maker may make none when what
    // the screen shows cannot be read (told by then).
    using CrearPantalla = std::function<QWidget *(kw04::ModVarCon &estado, MDISoKaw &principal)>;
    void Registrar_Pantalla(const QString &nombre, CrearPantalla crear);
    bool Existe_Pantalla(const QString &nombre) const { return m_pantallas.contains(nombre); }
    // Shows the screen of that name; false (and nothing shown) when the program has none of it, it
    // could not be made, or the entity could not be read at start (told by 5303).
    bool Mostrar_Pantalla(const QString &nombre);
    // The screen of that name now open, or null.
    QWidget *Pantalla(const QString &nombre) const;
    // Closes a screen (its child window goes with it).
    void Cerrar_Pantalla(QWidget *pantalla);
    // Leaves screen `desde` for screen `destino`: `destino` is made, then `desde` closes and
    // `destino` shows, so that what `destino` reads as it is made (a file another program holds
    // waited for, its question answered) is read over the screen the user is on, never over an
    // empty window. While the program has no screen `destino`, or it could not be made, the user is
    // back on the main window with the toolbar enabled.
    void Ir_A(QWidget *desde, const QString &destino);
    // The action on the screens is gone (another program deleted it, told by then): every screen
    // open closes, the action is forgotten and the action list shows, read anew.
    void Accion_Borrada();

    // Checks of the entity's rows; a database that cannot be read gives no answer, told once.
    std::optional<bool> Recupera_Autorizacion();      // a training-manager row (DBQXKWAU)
    std::optional<bool> Existe_Calidad();             // a risk-prevention and quality row (DBQXKWRC)
    std::optional<bool> Datos_Generales_Correctos();  // the general data marked complete (DBQXDAGE)
    std::optional<bool> Hay_Acciones_Validadas();     // an action with QXACVAL "1"
    std::optional<bool> Hay_Acciones_Sin_Validar();   // an action with QXACVAL "0"
    // Creates or refreshes the entity's report-context row (DBQXKWAX) with its current name.
    void Graba_Contexto_Informe();

    // The diskette command: the training applications written to the diskette folder.
    void Genera_Disquete();

protected:
    void Sin_Argumento() override;
    bool Entidad_No_Leida(bool dicho) override;
    void Despues_De_Cargar() override;
    void Barra_ButtonClick(const QString &clave) override;

private:
    void Registra_Pantallas();
    // The first screen once the databases are prepared: the questionnaire or the authorisation
    // when the entity lacks them, with the toolbar disabled; then the report-context row.
    void Primera_Pantalla();
    // A toolbar command that opens a screen: the toolbar stays disabled until the screen returns.
    void Abrir_Desde_Barra(const QString &nombre);
    // Makes the screen of that name, not shown yet; null as Mostrar_Pantalla answers false.
    QWidget *Crear_Pantalla(const QString &nombre);

    kw04::ModVarCon m_estado;
    bool m_primeraHecha = false;
    report::ReportControl m_informe;
    QHash<QString, CrearPantalla> m_pantallas;
};
