#pragma once
#include <QDialog>

class BarraQK2;
class GridEX;
class QLabel;
class QLineEdit;
class QPushButton;

// Frame shared by the pick dialogs: a title strip, a heading over the list, the read-only list
// and the buttons take (0), cancel (1) and, where there is a search, search (2). The dialog is
// fixed, without a close box, centred on its owner. Its captions follow the language letter it
// is given: "E" Basque, any other the Spanish of the design.
class DialogoEleccion : public QDialog {
    Q_OBJECT
public:
    DialogoEleccion(const QString &nombre, QSize twips, int botones, const QString &letra, QWidget *parent);

    // What a button does: 0 takes the current row, 1 cancels, 2 searches.
    void Pulsar_Boton(int indice);

protected:
    // Captions of the strips, and of the take, cancel and search buttons, in the dialog's language.
    void Poner_Textos(const QString &titulo, const QString &cabecera);
    bool Castellano() const { return m_letra != u"E"; }
    // A notice of the dialog, in Spanish for the letter "C" and in Basque for any other.
    void Avisar(const QString &titulo, const QString &texto, const QString &tituloEu, const QString &textoEu);
    // Places the heading and the list below `arriba` pixels, and take and cancel at the bottom;
    // Tab goes through the search boxes first.
    void Colocar(int arriba);
    // Search row `fila` (from 0) above the list: its caption `Etiqueta(fila)` and its text box
    // of up to 50 characters.
    QLabel *Etiqueta_Busqueda(int fila);
    QLineEdit *Texto_Busqueda(const QString &nombre, int fila);
    // Fills the list from the query bound to it; false when it could not be read (told once).
    // Until the list is read again, take is off and does nothing: an empty list that could not be
    // read is no "nothing found". A click on the unread list, or Enter, reads it again (Releer).
    bool Leer_Lista();
    // How the list is read again after a reading that failed: the search (button 2) by default.
    virtual void Releer() { Buscar(); }
    // Takes the list's current row (button 0).
    virtual void Tomar() = 0;
    // Fills the list from the search boxes (button 2).
    virtual void Buscar() {}

    BarraQK2 *m_titulo;
    BarraQK2 *m_cabecera;
    GridEX *m_grid;
    QList<QPushButton *> m_boton;
    QString m_letra;

private:
    QList<QLineEdit *> m_busquedas;
};
