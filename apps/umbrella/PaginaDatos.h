#pragma once
#include "apps/shared/FrmBuMun.h"
#include "libs/entity/Cod_Retorno.h"
#include "libs/entity/T_FilasDG.h"
#include "libs/entity/T_clsDG.h"

#include <QGroupBox>
#include <QHash>
#include <QVariantList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

class GridEX;
class QLabel;
class QLineEdit;
class QPushButton;

// One page of the general-data screen: the frame `Ventana(n)` with its boxes `Dato(i)` and labels
// `Etiqueta(i)`, what it loads from and stores into the entity, the checks run when one of its
// boxes is left, and its part of the completeness check. The pages lie at the same place and the
// screen shows one at a time.
class PaginaDatos : public QGroupBox {
    Q_OBJECT
public:
    // A gap the completeness check finds: its message (title and text numbers) and the box that
    // gets the focus (4 and 14: the lists of representatives and activities, which take none).
    // Title 0: the check could not be made, for a read that failed and was told.
    struct Hueco {
        int titulo;
        int texto;
        int foco;
        static Hueco Sin_Comprobar() { return {0, 0, 0}; }
        bool comprobado() const { return titulo != 0; }
    };
    // A text box of the page and the field of the entity it holds.
    struct Campo {
        int dato;
        QString T_clsDG::*campo;
    };

    PaginaDatos(int indice, QWidget *parent);

    // The umbrella program's variant of the municipality search: both boxes free, an empty list
    // until the first search.
    static FrmBuMun::Opciones Busqueda_Municipio();

    // The entity's fields into the boxes, loaded as text, and the boxes' texts back (nothing
    // removed); emptying the boxes before loading. By default the page's `Campo` boxes.
    virtual void Limpiar();
    virtual void Cargar(const T_clsDG &entidad);
    virtual void Guardar(T_clsDG &entidad) const;
    // Captions in the current language.
    virtual void Carga_Textos() = 0;
    // The check run when box `indice` of the page is left: its text to upper case (lower case in
    // the e-mail boxes), then the check the page gave the box; false keeps the focus in the box.
    bool Dato_Salida(int indice);
    // The page's part of the completeness check; none when nothing is missing.
    virtual std::optional<Hueco> Primer_Hueco() { return std::nullopt; }
    // The control that gets the focus when the page is shown, and what the page does before.
    QWidget *Primer_Control() const { return m_primero; }
    virtual void Al_Mostrar() {}

    QWidget *Dato(int indice) const { return m_dato.value(indice); }
    QString Texto(int indice) const;
    void Poner(int indice, const QString &texto);

    // A message of the screen: title and text numbers, kind.
    void Avisar(int titulo, int texto, int tipo = 0);
    // A yes/no question; true for yes.
    bool Preguntar(int titulo, int texto);

    // Every list of the page was read: what the screen accepts from them waits until then.
    bool Listas_Leidas() const;

signals:
    // An editor of the page opened or closed: the screen's navigation waits meanwhile.
    void editorAbierto(bool abierto);
    // A list of the page was read, or could not be read.
    void listasCambiadas();

protected:
    // A row of a label `Etiqueta(etiqueta)` at the left and its box `Dato(caja)`.
    struct Fila {
        int etiqueta;
        int caja;
        int y;        // top of the box; the label's text lines up with the box's
        int ancho;    // of the box
        int longitud; // the box's maximum length
    };

    // The check of boxes when they are left, after the case conversion; it gets the box left.
    void Al_Salir(std::initializer_list<int> cajas, const std::function<bool(int)> &comprobacion);
    // The search button `Boton(boton)` beside the municipality code box `Dato(caja)` at (x, y),
    // the municipality's name `LblMUNICIPIO<sufijo>` after it and, on the next row below the
    // label `Etiqueta(etiqueta)` (`anchoEtiqueta` wide), its province `LblPROVINCIA<sufijo>`.
    // Leaving the box empty clears the two; a code of five digits shows them, or is told as
    // unknown. A choice in the search fills the box and the two, and moves the focus on to
    // `Dato(siguiente)`.
    void Fila_Municipio(int caja, int siguiente, int boton, const QString &sufijo, int etiqueta, int anchoEtiqueta,
                        int x, int y);
    // A person's number box and its letter box: a wrong letter is emptied and the focus goes to
    // the number box, also when the letter box was being left.
    void Al_Salir_Letra(int numero, int letra);

    void setCampos(std::span<const Campo> campos) { m_campos = campos; }
    void setPrimerControl(QWidget *control) { m_primero = control; }

    // Controls placed in twips, registered under their names.
    QLabel *Etiqueta(int n, QWidget *padre, int x, int y, int ancho, int alto = 285);
    // A label that shows stored text (EtiquetaDato): broken into lines, or cut with an ellipsis,
    // inside its place.
    QLabel *Etiqueta_Dato(int n, QWidget *padre, int x, int y, int ancho, int alto = 285);
    QLineEdit *Caja(int n, QWidget *padre, int x, int y, int ancho, int longitud);
    // Rows of labels (at the left, `anchoEtiqueta` wide) and boxes (from `xCaja`).
    void Filas(QWidget *padre, int anchoEtiqueta, int xCaja, std::initializer_list<Fila> filas);
    QLabel *Rotulo(const QString &nombre, QWidget *padre, int x, int y, int ancho, int alto = 285);
    QLabel *Rotulo_Dato(const QString &nombre, QWidget *padre, int x, int y, int ancho, int alto = 285);
    QPushButton *Boton(const QString &nombre, QWidget *padre, int x, int y, int ancho, int alto);
    // A search button beside the code box `Dato(caja)`: a picture only, reached with a click (Tab
    // passes it by). A click on it does not run the box's check, so a code the check refuses can
    // still be searched for; the check runs as the focus goes on from the button.
    QPushButton *Boton_Busqueda(int n, int caja, QWidget *padre, int x, int y);
    // A list of the entity's rows, named and placed in twips.
    GridEX *Lista(const QString &nombre, QWidget *padre, int x, int y, int ancho, int alto);
    // Registers a box as `Dato(n)`, with the focus colour, Enter as Tab when asked, and the check
    // on leaving.
    void Registrar(int n, QWidget *caja, bool enterComoTab);
    QLabel *Etiqueta(int n) const { return m_etiqueta.value(n); }
    // Captions of the page's labels: (label, text number) pairs.
    void Poner_Etiquetas(const QList<QPair<int, int>> &textos);
    // Empties the boxes.
    void Vaciar(std::initializer_list<int> cajas);

    // Binds a list to the current entity's rows of a table of the general database: `sql` takes
    // the entity's key as its parameters and reads each row's identity (db::identityColumn), for
    // the list writes a row only while it is the row read; `clave` are the columns that find a row
    // to write. With at least `columnas` columns read, the columns get their titles (column, text
    // number), the columns `ocultas` are hidden, and the answer is true.
    static bool Enlazar(GridEX *grid, const QString &sql, const char *tabla, const QStringList &clave, int columnas,
                        const QList<QPair<int, int>> &titulos, std::initializer_list<int> ocultas);
    // Whether a query on the general database finds a row, its first row into `fila` as texts
    // when asked; a read that failed answers Error, told once (clsAdo::Busca).
    static Cod_Retorno Busca(const QString &sql, const QVariantList &parametros, QStringList *fila = nullptr);
    // A new row's key not stored yet: true when the query finds no row; a row found is told with
    // the message (title and text numbers), a read that failed was told once.
    bool Clave_Libre(const QString &sql, const QVariantList &parametros, int titulo, int texto);
    // The current entity's key, the first parameters of every query on its rows.
    static QVariantList Clave_Entidad();
    // What the current entity's rows give for its completeness, as they are stored now (the lists
    // may show them as they were read); false when they could not be read, told once. No entity
    // (`entidad` false) when its row is no longer the one opened: another copy of the program
    // deleted it, perhaps storing another entity under its key since.
    static bool Filas_Guardadas(T_FilasDG &filas);
    // The letter a person's typed number must carry (empty when it cannot carry one).
    static QString Letra_De(const QString &dni);

    // The first of these gaps whose box is blank.
    std::optional<Hueco> Primer_Blanco(std::initializer_list<Hueco> huecos) const;
    // An address's gaps: the municipality code blank (told with `textoBlanco`) or unknown, then
    // the postcode blank; a municipality that could not be read stops the check.
    std::optional<Hueco> Hueco_Domicilio(int municipio, int textoBlanco, int postal) const;
    // A count as typed: the whole number its text spells.
    static qint64 Entero(const QString &texto);

private:
    QLabel *Registrar_Etiqueta(int n, QLabel *l, int alto);
    bool Comprueba_Municipio(int indice, QLabel *municipio, QLabel *provincia);
    void Elegir_Municipio(int indice, QLabel *municipio, QLabel *provincia, int siguiente);
    bool Comprueba_Letra(int numero, int letra, bool saliendoDeLaLetra);

    QHash<int, QWidget *> m_dato;
    QHash<int, std::function<bool(int)>> m_comprobaciones;
    QHash<int, QLabel *> m_etiqueta;
    QList<GridEX *> m_listas;
    std::span<const Campo> m_campos;
    QWidget *m_primero = nullptr;
};
