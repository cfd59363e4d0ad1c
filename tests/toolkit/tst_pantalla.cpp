// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows land on screens of several sizes: centred, but never past
// the screen's top-left corner. Each screen is a run of this same program on
// an offscreen platform configured with just that screen.
#include "apoyo/apoyo.h"

#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>

using namespace prueba;

namespace {

const char *const kMedir = "--medir";

// Child run: shows the windows as a player meets them and prints, for each,
// its name, the top-left of its frame and the rectangle of its client area.
int medir(int argc, char **argv) {
    QApplication app(argc, argv);
    prepararAplicacion();
    const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
    std::printf("pantalla %d %d %d %d\n", zona.x(), zona.y(), zona.width(), zona.height());
    int fallos = 0;
    auto anotar = [&fallos](const char *nombre, QWidget &v) {
        if (!QTest::qWaitForWindowExposed(&v)) {
            std::fprintf(stderr, "%s: not exposed\n", nombre);
            ++fallos;
        }
        const QRect g = v.geometry();
        std::printf("%s %d %d %d %d %d %d\n", nombre, v.x(), v.y(), g.x(), g.y(), g.width(), g.height());
    };
    Programa p;
    p.menu().show();
    anotar("menu", *p.menu().ventana());
    anotar("juego", *p.jugar().ventana());
    p.finDelJuego().show();
    anotar("yasta", *p.finDelJuego().ventana());
    return fallos;
}

}  // namespace

// Where the windows open on screens of several sizes.
class Pantallas : public QObject {
    Q_OBJECT

private slots:
    void colocar_data() {
        QTest::addColumn<QRect>("pantalla");  // null: the platform's own 800x800
        QTest::addColumn<QPoint>("menu");
        QTest::addColumn<QPoint>("juego");
        QTest::addColumn<QPoint>("yasta");
        // Windows that fit stay centred as they always were.
        QTest::newRow("800x800") << QRect() << QPoint(199, 281) << QPoint(51, 150) << QPoint(183, 309);
        // 697x500 does not fit in 640x480: the game window starts at the corner.
        QTest::newRow("640x480") << QRect(0, 0, 640, 480) << QPoint(119, 121) << QPoint(0, 0) << QPoint(103, 149);
        // The corner of the screen, not of the desktop.
        QTest::newRow("640x480 at 100,50")
            << QRect(100, 50, 640, 480) << QPoint(219, 171) << QPoint(100, 50) << QPoint(203, 199);
        // Each direction on its own: wide enough, too short.
        QTest::newRow("1024x400") << QRect(0, 0, 1024, 400) << QPoint(311, 81) << QPoint(163, 0) << QPoint(295, 109);
    }
    void colocar() {
        QFETCH(QRect, pantalla);
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        QString plataforma = QStringLiteral("offscreen");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (!pantalla.isNull()) {
            const QString json = dir.filePath(QStringLiteral("pantallas.json"));
            QFile f(json);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral(R"({"screens":[{"name":"prueba","x":%1,"y":%2,"width":%3,"height":%4,)"
                                   R"("logicalDpi":96}]})")
                        .arg(pantalla.x())
                        .arg(pantalla.y())
                        .arg(pantalla.width())
                        .arg(pantalla.height())
                        .toUtf8());
            f.close();
            plataforma += QStringLiteral(":configfile=") + json;
        }
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), plataforma);

        QProcess hijo;
        hijo.setProcessEnvironment(entorno);
        hijo.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kMedir)});
        QVERIFY(hijo.waitForFinished(300000));
        const QString errores = QString::fromLocal8Bit(hijo.readAllStandardError());
        if (hijo.exitStatus() != QProcess::NormalExit || hijo.exitCode() != 0)
            QFAIL(qPrintable(errores));

        QMap<QString, QList<int>> lineas;
        for (const QString &l : QString::fromLocal8Bit(hijo.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            QStringList partes = l.split(' ');
            const QString nombre = partes.takeFirst();
            QList<int> numeros;
            for (const QString &n : partes)
                numeros << n.toInt();
            lineas[nombre] = numeros;
        }
        const QList<int> z = lineas.value(QStringLiteral("pantalla"));
        QCOMPARE(z.size(), 4);
        const QRect zona(z[0], z[1], z[2], z[3]);
        QCOMPARE(zona, pantalla.isNull() ? QRect(0, 0, 800, 800) : pantalla);

        QFETCH(QPoint, menu);
        QFETCH(QPoint, juego);
        QFETCH(QPoint, yasta);
        const std::pair<QString, QPoint> ventanas[] = {{"menu", menu}, {"juego", juego}, {"yasta", yasta}};
        for (const auto &[nombre, esperado] : ventanas) {
            const QList<int> v = lineas.value(nombre);
            QVERIFY2(v.size() == 6, qPrintable(nombre));
            const QPoint marco(v[0], v[1]);
            const QRect cliente(v[2], v[3], v[4], v[5]);
            QCOMPARE(marco, esperado);
            QVERIFY(zona.contains(cliente.topLeft()));
            // Centred on each axis where it fits, as before.
            if (cliente.width() <= zona.width())
                QCOMPARE(marco.x() + (cliente.width() - 1) / 2, zona.center().x());
            if (cliente.height() <= zona.height())
                QCOMPARE(marco.y() + (cliente.height() - 1) / 2, zona.center().y());
        }
    }
};

int main(int argc, char **argv) {
    if (argc > 1 && qstrcmp(argv[1], kMedir) == 0)
        return medir(argc, argv);
    QApplication app(argc, argv);
    prepararAplicacion();
    Pantallas t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_pantalla.moc"
