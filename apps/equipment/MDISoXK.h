#pragma once
#include "apps/equipment/ModVarCon.h"
#include "apps/shared/VentanaPrograma.h"

#include <QPointer>
#include <optional>

namespace xk04 {
class PaginaXK;
}

// Main window of the vocational-equipment program: its toolbar opens the project list, and every
// screen of the program opens inside it.
class MDISoXK : public VentanaPrograma {
    Q_OBJECT
public:
    // The screens shown inside the window: the project list and the pages of the two paths.
    enum class Pantalla { Proyectos, PNE1, PNE2, PNE3, PNE4, PNE5, PNG1, PNG2 };

    explicit MDISoXK(Sesion &sesion, QWidget *parent = nullptr);
    static const DescripcionPrograma &Descripcion();
    // A page by its name ("FrmPNE1" ...); the project list for any other.
    static Pantalla Pantalla_De(const QString &nombre);

    xk04::ModVarCon &var() { return m_var; }
    // Opens a screen, which reads what it shows anew, in place of the page `desde` (none: of what
    // the window shows); answers it. The screen is built first, reading nothing; then a page that
    // shows the rows of a project, or the totals they give, reads them in one read with the
    // project's check (RegistroAbierto::Lee_Junto), and nothing else is made inside that read. Of a
    // project another copy deleted meanwhile it is not opened: the list is, once the user was told.
    // A page whose totals have no list to say they could not be read (5/5) is not opened while
    // they cannot be: the user stays where he was (null). `desde` is closed only once the screen
    // that replaces it was read: the window shows it while the question of a file another program
    // holds is up.
    QWidget *Mostrar(Pantalla pantalla, xk04::PaginaXK *desde = nullptr);
    // The project dialog for a new project (id 0), a change or a deletion; then the list, or the
    // first page of the project's path, which is open with the toolbar disabled until the path
    // goes back to the list.
    void Abrir_Proyecto(xk04::ModoProyecto modo, qint32 id);

protected:
    void Barra_ButtonClick(const QString &clave) override;

private:
    // The screen built; the project list reads its list as it is built, a page nothing.
    QWidget *Crear(Pantalla pantalla);
    // The project found gone by another copy (told): the page that found it (`desde`, or the page
    // its dialog stands on) closes and the project list shows.
    void Proyecto_Perdido(QWidget *desde);

    xk04::ModVarCon m_var;
    // While a path is open: whether the toolbar was enabled beside the list that opened it.
    std::optional<bool> m_barraDeLaLista;
    // The project list Proyecto_Perdido showed.
    QPointer<QWidget> m_lista;
};
