#pragma once
#include <QWidget>

class BarraQK2;
class QFrame;
class QLabel;
class QPushButton;

namespace wq04 {

class PaginasWQ;
struct ModVarCon;

// Frame of the five pages of the application: the company type line, the title strip with the
// page's position, the frame of its content and the buttons "Anterior" (2), "Grabar y Salir" (3),
// "Salir sin Grabar" (0) and "Siguiente" (1). A page fills its boxes from the working application
// when it is shown and copies them back when it is left by a button other than "Salir sin Grabar".
class PaginaWQ : public QWidget {
    Q_OBJECT
public:
    PaginaWQ(int numero, int titulo, PaginasWQ &paginas);

    int numero() const { return m_numero; }
    // The page shown: its company type line and its boxes from the working application; the
    // focus on its content (its first control unless the page chose one), never on a button.
    virtual void Activar();
    void Pulsar_Boton(int indice) { Boton_Click(indice); }
    // Only the walk through the pages closes a page: it is left through its buttons.
    void Permitir_Cierre() { m_cierre = true; }

protected:
    virtual void pm_Cargar_Datos() = 0;
    virtual void pm_Recoger_Datos() = 0;
    // The buttons of every page; a page may handle its own first.
    virtual void Boton_Click(int indice);
    // Copies the page into the working application and stores it, not validated; the page closes
    // once it is stored and stays, with what was typed, when it could not be.
    void Grabar_Y_Salir();
    void closeEvent(QCloseEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    // A button of the page, created on first use (0..3 are the frame's).
    QPushButton *Boton(int indice);
    QLabel *Etiqueta(int indice, QWidget *padre, const QString &texto = {});

    ModVarCon &g;
    PaginasWQ &m_paginas;
    QFrame *m_contenido;    // EtiquetaPag2
    QLabel *m_lblProyecto;
    BarraQK2 *m_barra;

private:
    // The frame's buttons come after the page's content when Tab goes round.
    void Botones_Al_Final();

    int m_numero;
    bool m_cierre = false;
    QList<QPushButton *> m_botones;
};

} // namespace wq04
