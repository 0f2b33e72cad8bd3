#pragma once
#include "apps/employment/shell/Lineas.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/shared/VentanaPrograma.h"

// Main window of the employment program (the rest of the program lives in namespace zj04): its toolbar opens the line chooser and project list, in
// which every screen of the program opens as a maximised child window. It owns the program state
// that the screens share.
class MDISoZJ : public VentanaPrograma {
    Q_OBJECT
public:
    explicit MDISoZJ(Sesion &sesion, QWidget *parent = nullptr);
    static const DescripcionPrograma &Descripcion();

    zj04::ModVaCo &estado() { return m_estado; }
    // The first screens of the lines (tests may replace them).
    const zj04::Lineas &lineas() const { return m_lineas; }
    void setLineas(const zj04::Lineas &lineas) { m_lineas = lineas; }

    // Shows the line chooser and project list, built from the state: the line chosen and the row
    // last opened or stored.
    void Mostrar_Proyectos();
    // A screen shown in the window: closed (and deleted), hidden (kept with what it holds), or
    // brought forward again.
    void Cerrar(QWidget *pantalla);
    void Ocultar(QWidget *pantalla);
    void Traer(QWidget *pantalla);

protected:
    void Barra_ButtonClick(const QString &clave) override;

private:
    // A record the screens hold open found deleted by another copy (told; ModVaCo::gcRegistro): the
    // line-80 application, whose contracts the chooser lists, leaves the chooser alone; a project or
    // the company, its line's screens close (`desde`, the one that asked, with them) and the
    // project list shows.
    void Registro_Perdido(QWidget *desde);

    zj04::ModVaCo m_estado;
    zj04::Lineas m_lineas;
};
