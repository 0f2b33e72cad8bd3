#pragma once
#include <QFrame>
#include <QString>

class QKeyEvent;
class QLineEdit;

// Date field of day, month and year boxes between two fixed "/" marks. It takes digits only,
// moves on to the next box by itself once the day or the month has two digits, completes a
// one-digit entry on Enter and goes back on Backspace in an empty box. A digit typed into a full
// box before its end takes the place of the digit after the caret (the day or month moving on
// once the caret reaches its end), so a date typed over another from any point gives the digits
// typed; at the end of a full day or month box a digit moves on without being entered, and one
// typed past the end of a full year is refused with a beep. Home and End (with Ctrl or without) go
// to the start of the day box and to the end of the year box from any box, so a date typed whole
// can be typed over from Home. Select all (Ctrl+A, or the menu of a box) selects the whole date:
// typing then replaces it from the day. A part holding digits is selected whole as it is entered,
// and stays so through the first click into it, wherever it lands (a further click puts the caret
// there, to type over one digit); a click into an empty part puts the caret in the first empty
// part, so an empty date clicked anywhere is typed from the day. Tab and the focus given to the control start at the day. It
// shows no message: the host form checks the date when the control loses the focus.
class UCFecha : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString Fecha READ Fecha WRITE setFecha NOTIFY FechaCambiada)
public:
    explicit UCFecha(QWidget *parent = nullptr);

    // "dd/mm/yyyy" built from the boxes (numbers zero-padded); "//" when they are empty.
    QString Fecha();
    // Takes "dd/mm/yyyy" or the stored "yyyy/mm/dd" / "yyyy-mm-dd"; an empty text or "//"
    // empties the boxes; a text that is no date is split as it stands.
    void setFecha(const QString &fecha);
    // The stored date text: what was last set or read.
    QString fechaGuardada() const { return m_fecha; }

    // True when the three boxes are empty or hold a real date. Day or month 0 is not a date.
    bool Fecha_Correcta() const;
    // Empties the three boxes; the stored date text stays.
    void Limpia_Fecha();

    QLineEdit *caja(int n) const; // 0 day, 1 month, 2 year

signals:
    void FechaCambiada();
    // The focus entered the control from another control of the window.
    void GotFocusUC();
    // The focus left the control for another control of the window.
    void LostFocusUC();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void focoCambiado(QWidget *antes, QWidget *ahora);
    void tecleado(int n);
    // The caret at the start (or the end) of box n, nothing selected.
    void irA(int n, bool alFinal);
    bool dentro(QWidget *w) const;
    // The whole date selected, the caret in the day box; and the end of that selection (each box
    // keeps only its own, the one with the caret).
    void seleccionarTodo();
    void terminarTodo();
    // Keys while the whole date is selected; true when the key is taken.
    bool teclaSobreTodo(QLineEdit *c, QKeyEvent *k);
    // A click into box n (the focus is there by then): an empty box sends the caret to the first
    // empty part, so an empty date is typed from the day; a part holding digits is left to the
    // box's entry selection (Campos::Seleccionar_Al_Entrar). True when the click is taken.
    bool clic(int n);

    QLineEdit *m_cajas[3];
    QString m_fecha;
    bool m_atras = false; // Backspace went back: the next automatic move is skipped once
    bool m_encima = false; // the digit being typed takes the place of another in a full box
    bool m_todo = false; // the whole date is selected
    Qt::FocusReason m_razonEntrada = Qt::OtherFocusReason; // how the focus last came into a box
};
