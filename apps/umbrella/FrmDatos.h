#pragma once
#include "apps/shared/FrmBuMun.h"

#include <QWidget>

#include <optional>

class PaginaAyudas;
class PaginaBancoActividades;
class PaginaDatos;
class PaginaDocumentos;
class PaginaDomicilio;
class PaginaNotificacion;
class PaginaPlantilla;
class QLabel;
class QLineEdit;
class QPushButton;

// The entity's general data on six pages, each a widget of its own with its boxes and checks:
// address and representatives, notification, bank and activities, staff, de-minimis aid,
// documents. The screen shows one page at a time with Anterior and Siguiente; Terminar stores the
// record (marked complete or not), Cancelar leaves it as it was; the three editors of the pages
// write their rows at once. Terminar waits while a list of the pages could not be read.
class FrmDatos : public QWidget {
    Q_OBJECT
public:
    explicit FrmDatos(QWidget *parent = nullptr);

    // The umbrella program's variant of the municipality search: both boxes free, an empty list
    // until the first search.
    static FrmBuMun::Opciones Busqueda_Municipio();

    // Whether the screen read, as it was built, what it shows of the entity: every list of its
    // pages, and nothing a locked file kept from it that the user chose not to wait for (the
    // names of its codes, read from the same file).
    bool Leida() const;
    // Shows page `pagina` (0 .. 5) with the focus on its first control.
    void Muestra_Ventana(int pagina);
    void Limpia_Pantalla();
    // The current entity into the pages.
    void Carga_Datos();
    // The pages into the current entity, stored; false (the current entity unchanged) when the
    // store failed. An entity another copy of the program deleted meanwhile is told and not
    // brought back: the screen closes and the entity list shows the entities stored.
    bool Grabar_Datos();
    // The buttons `Boton(i)`: 0 Anterior, 1 Siguiente, 2 Terminar, 8 Cancelar; 3 and 5 the
    // municipality searches, 4 the activity search, 6 the representative picker, 7 the copy of
    // the registered address.
    void Pulsar_Boton(int indice);
    // The page shown, and the box the last incomplete Terminar named.
    int Ventana() const { return m_ventana; }
    int Campo_Foco() const { return m_campoFoco; }

    // Captions in the current language, and the document list by classification.
    void Carga_Textos();
    // The check run when box `Dato(indice)` is left; false keeps the focus in the box.
    bool Dato_Salida(int indice);
    // Completeness check run by Terminar over pages 1, 2, 3, 6 and 4: the first gap is told and
    // remembered with its page and box. The representatives and activities are judged as stored,
    // and a page whose rows give a gap shows them so. No answer when a code or the rows could not
    // be read (told once).
    std::optional<bool> Datos_Completos();

    // The editors' buttons of pages 1, 3 and 5.
    void Pulsar_BotRepr(int indice);
    void Pulsar_BotCNAE(int indice);
    void Pulsar_BotMini(int indice);

protected:
    bool event(QEvent *e) override;

private:
    void Construir();
    // Whether every list of the pages was read; the buttons as the editors and the lists allow.
    bool Listas_Leidas() const;
    void Estado_Botones();
    QWidget *Dato(int indice) const;
    // The toolbar and the side bar's bars back on, and the screen closed; or, for an entity told
    // gone (by a store of the screen or of its editors), the entity list shown with no entity
    // current.
    void Cerrar();
    void Terminar();

    PaginaDomicilio *m_domicilio;
    PaginaNotificacion *m_notificacion;
    PaginaBancoActividades *m_banco;
    PaginaPlantilla *m_plantilla;
    PaginaAyudas *m_ayudas;
    PaginaDocumentos *m_documentos;
    PaginaDatos *m_paginas[6];
    QLabel *m_identifica;
    QLineEdit *m_nombre;
    QPushButton *m_anterior, *m_siguiente, *m_terminar, *m_cancelar;

    int m_ventana = 0;
    int m_campoFoco = 0;
    // What Terminar asks to store as DG_DATOSCOR: the outcome of the completeness check, or false
    // when the user stores incomplete data. The library stores it true only while the entity's rows
    // as stored are complete (clsDG::Grabar_Datos_Entidad).
    bool m_datosCompletos = false;
    bool m_mostrada = false;
    bool m_editorAbierto = false;
};
