#pragma once
#include <QDialog>
#include <QSize>
#include <QVector>
#include <array>

class QFrame;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kw04 {

// One text box of a criterion's detail dialog and the record field behind it.
struct CajaCriterio {
    enum Clase {
        Lineas, // a box of several lines
        Linea,  // one line
        Anio,   // one line, a year above 2000
        Horas,  // one line, whole hours above 0 when left, stored as a number
    };
    int etiqueta = 0;   // number of its label's text; 0 for a box on the row of the box before it
    int maximo = 0;     // most characters; 0 for no limit
    Clase clase = Lineas;
    bool requerida = true;
    bool positiva = false;   // hours that must be above 0 to accept (an untouched "0" is refused)
    bool habilitada = true; // a disabled box (and its label) is shown, not checked, written back as is
    QString *texto = nullptr; // the text field it edits (every class but Horas)
    qint32 *numero = nullptr; // the hours field (Horas)
};

// A text box of `clase` under the label text `etiqueta` (0: beside the box before it), editing `campo`.
CajaCriterio Caja_Texto(int etiqueta, int maximo, QString &campo, CajaCriterio::Clase clase = CajaCriterio::Lineas);
// The seven boxes of another body taking part: type of participation, name, department, contact
// person, and three telephones side by side of which only the first is required.
QVector<CajaCriterio> Cajas_Entidad(const std::array<QString *, 7> &campos);

// What a detail dialog shows and edits.
struct DescripcionDialogo {
    QString nombre;           // its objectName, the form's name
    QString subtitulo;        // the lower title strip: the criterion as the criteria screen shows it
    QSize twips;              // fixed size
    QVector<CajaCriterio> cajas;
    QVector<int> explicacion; // texts of a panel shown over the boxes until the first "Aceptar"
};

// The frame of every criterion detail dialog: two title strips, the labelled boxes Dato(0) ..,
// Boton(1) "Cancelar" (nothing changes) and Boton(2) "Aceptar" (the boxes are checked in order,
// the first that fails is told and focused; when all pass they are copied into the record and the
// dialog closes). It works on the record in memory only.
class DialogoCriterio : public QDialog {
    Q_OBJECT
public:
    // `foco`: the box that takes the focus when the dialog opens.
    DialogoCriterio(const DescripcionDialogo &descripcion, const QString &letra, int foco, QWidget *owner);

    // Shows the dialog modally; true when it was accepted.
    static bool Mostrar(const DescripcionDialogo &descripcion, const QString &letra, int foco, QWidget *owner);


protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carga_Datos();
    bool Valida_Pantalla();
    void Acepta_Datos();
    bool Numero_Sale(int indice);
    void Aviso(int texto);
    QString Texto_Caja(int indice) const;

    DescripcionDialogo m_d;
    QString m_letra;
    int m_foco;
    QVector<QWidget *> m_dato;
    QFrame *m_texto = nullptr; // the explanation panel
    bool m_explicado = false;
};

} // namespace kw04
