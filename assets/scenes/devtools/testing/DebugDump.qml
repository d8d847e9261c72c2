import QtQuick

// A machine's text under a title.
Card {
    property alias title: title.text
    property alias text: body.text

    width: parent.width
    height: body.y + body.height + 22

    Heading { id: title; x: 24; y: 16; width: parent.width - 48; height: 36; size: Theme.smallSize }
    DebugCode { id: body; x: 24; y: 58; width: parent.width - 48 }
}
