#pragma once
#include <QStringList>
#include <QWidget>

namespace kw04 {

// The picture that explains the environment module on page 2/3, drawn from its texts in the
// user's language: a leaf on a green band with the module's heading, and the lines that explain
// it beneath. `imagen()` names the picture shown (MMAC, MMA6E ...); empty when none is.
class DibujoModulo : public QWidget {
    Q_OBJECT
public:
    explicit DibujoModulo(QWidget *padre = nullptr);

    void Dibujar(const QString &imagen, const QString &titulo, const QStringList &lineas);
    QString imagen() const { return m_imagen; }
    QString titulo() const { return m_titulo; }
    QStringList lineas() const { return m_lineas; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int ancho) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the heading and each line stand for a picture of that width.
    struct Disposicion {
        QRect banda, hoja, titulo;
        QList<QRect> lineas;
        int alto = 0;
    };
    Disposicion Disponer(int ancho) const;

    QString m_imagen;
    QString m_titulo;
    QStringList m_lineas;
};

} // namespace kw04
