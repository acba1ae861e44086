// Timers driven by the test: what a window's timer runs is run at once, as its timeout would run
// it, so that tests neither wait for the interval nor fail when the machine is slow.
#pragma once

#include <QTimer>

namespace kestrow::test {

// Emits the timer's timeout now, running everything connected to it; the timer itself goes on.
inline void FireTimer(QTimer& timer) {
    QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
}

}  // namespace kestrow::test
