#pragma once
#include "apps/centres/PaginaWQ.h"

#include <QHash>

class GridEX;
class QCheckBox;
class QTabWidget;

namespace wq04 {

// Page 5: the documents that go with the application (about the criteria, about the chosen fact)
// and the other documents the applicant adds, written at once; from here the application is
// validated and stored.
class FrmPN5 : public PaginaWQ {
    Q_OBJECT
public:
    explicit FrmPN5(PaginasWQ &paginas);
    void Activar() override;

    // The application's failing field is told and, if the user wants, shown on its page; true
    // when the application is complete.
    bool fmb_Valida_Proyecto();

protected:
    void pm_Cargar_Datos() override;
    void pm_Recoger_Datos() override;
    void Boton_Click(int indice) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void pm_Cargar_Grid();
    // The list and its buttons: what the page reads of the application's documents.
    void Cargar_Documentos();
    // The list read again (with its buttons) in one read with the check of the application opened;
    // false when another copy deleted it: told once, and back to the application window.
    bool Releer_Documentos();
    void pm_Estado_Botones();
    void pm_Estado_Boton(int indice, bool activo);
    // The description takes the list's width.
    void Ancho_Descripcion();
    void Validar_Grabar_Y_Salir();
    void Documento(const QString &modo);
    void Borrar_Documento();
    // The document flags the page holds now: the criteria's and those of the visible frame.
    QStringList Documentos_Visibles() const;

    QTabWidget *m_pestanas;
    QWidget *m_frame[3];
    GridEX *m_grid;
    QHash<QString, QCheckBox *> m_documentos;
    QString m_otraDOC; // number of the other document the dialog edited or wrote
};

} // namespace wq04
