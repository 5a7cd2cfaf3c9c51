#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The platform's own style, unchanged in every look and measure, that keeps the
// standard icons it has made. Qt's styles build a standard icon anew at every
// request, decoding its pictures from the resources: the month calendar alone
// asks for its two arrows each time one is made (about half of building it).
class AppStyle final : public QProxyStyle {
    Q_OBJECT

public:
    explicit AppStyle(const QString& baseKey);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Puts the style in place of the application's (once; later calls leave it).
    static void install();

private:
    mutable QHash<int, QIcon> m_icons;
};
