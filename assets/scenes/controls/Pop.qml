import QtQuick

// Makes its parent pop when the panel around it is shown. See TezUIJuicePop.
Item {
    property real offset: 0
    property bool overrideRandomDelay: false
    property real overrideDelayTime: 0.25
    property real startScale: 0.85

    objectName: "pop"
}
