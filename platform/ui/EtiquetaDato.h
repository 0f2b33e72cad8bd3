#pragma once
#include <QLabel>

// A label that shows stored or typed text, which may be a single word as long as its box takes:
// it never asks for more width than its screen gives it. With word wrap, its lines break between
// words and a word wider than the line wherever it must (Ventanas::Partir_Lineas), and the last line
// its height holds ends with an ellipsis when more follow; without, it shows one line cut with an
// ellipsis, the whole text in its tip. It keeps room for the accents of
// capitals and for descenders. text() is always the whole text; rich text shows as a QLabel shows
// it.
class EtiquetaDato : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaDato(QWidget *parent = nullptr);
    explicit EtiquetaDato(const QString &texto, QWidget *parent = nullptr);

    // With word wrap, the most lines it takes (0: as many as the text needs); the last one ends
    // with an ellipsis when more follow.
    void setLineasMaximas(int lineas);
    int lineasMaximas() const { return m_lineasMaximas; }

    // The text as the label draws it at its width: broken into lines, or cut with an ellipsis.
    QString textoMostrado() const;
    // Where the lines of that text are drawn, in the label's coordinates (the room for accents
    // above and descenders below left out).
    QRect espacioTexto() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int ancho) const override;

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool Propia() const;
    // The lines of the text at that width; with a height, no more than it holds.
    QString Lineas(int ancho, int alto = -1) const;
    QMargins Tinta() const;
    QSize Sobra() const;
    int Alto_Texto(qsizetype lineas) const;
    int Alto_Texto(const QString &lineas) const;

    int m_lineasMaximas = 0;
};
