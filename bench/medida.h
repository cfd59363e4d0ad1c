// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmark programs share: clocks, memory and the first paint of a window.
#include <sys/resource.h>
#include <QApplication>
#include <QWidget>
#include <ctime>

namespace medida {

inline long long ahoraNs() {
    timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

inline long rssPicoKb() {
    rusage r;
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// Processor time of the calling thread alone, ms.
inline double cpuDelHiloMs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double cpuSegundos() {
    rusage r;
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Notes the first paint in a window of that name, even one not made yet,
// and its moment: as it begins, as the minimal program notes its own.
class PrimeraPintura : public QObject {
public:
    explicit PrimeraPintura(const char *ventana) : ventana_(ventana) { qApp->installEventFilter(this); }
    ~PrimeraPintura() override { qApp->removeEventFilter(this); }
    bool pintada = false;
    long long momento = 0;  // ns since the epoch
    bool eventFilter(QObject *o, QEvent *e) override {
        if (!pintada && e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget *>(o)->window()->objectName() == QLatin1String(ventana_)) {
            pintada = true;
            momento = ahoraNs();
        }
        return false;
    }

private:
    const char *ventana_;
};

inline void esperarPintura(const PrimeraPintura &p) {
    while (!p.pintada)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

}  // namespace medida
