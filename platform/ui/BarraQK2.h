#pragma once
#include <QWidget>

class QLabel;

// The title strip at the top of every screen: a title and a subtitle on a coloured band.
class BarraQK2 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Titulo READ Titulo WRITE setTitulo)
    Q_PROPERTY(QString Subtitulo READ Subtitulo WRITE setSubtitulo)
public:
    enum class Estilo {
        Azul,   // dark blue band, white text: the screens' upper strip
        Claro,  // light band, dark blue text: the strips over lists and steps
        Gris,   // grey band, black text
    };

    explicit BarraQK2(QWidget *parent = nullptr);

    QString Titulo() const;
    void setTitulo(const QString &t);
    QString Subtitulo() const;
    void setSubtitulo(const QString &t);
    void setEstilo(Estilo e);
    Estilo estilo() const { return m_estilo; }
    void setTituloNegrita(bool negrita);
    // Widens the strip to its window's width (the screens do it on every activation).
    void Ajustar_Ancho();
    // A title too long for the strip's width breaks into lines and the strip grows to hold them
    // (a strip that shows a long caption); off, the title stays on one line.
    void setVariasLineas(bool varias);

    bool hasHeightForWidth() const override;
    int heightForWidth(int ancho) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Each text in its own letter, made smaller where the strip is too low for it.
    void Ajustar_Letra();

    QLabel *m_titulo;
    QLabel *m_subtitulo;
    QFont m_letraTitulo;
    QFont m_letraSubtitulo;
    Estilo m_estilo = Estilo::Azul;
    bool m_variasLineas = false;
};
