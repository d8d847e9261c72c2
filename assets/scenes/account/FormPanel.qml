import QtQuick

// An account screen: an emblem, a title and a sentence, with its children stacked below.
Panel {
    id: panel

    property real headroom: 96
    property alias sprite: emblem.sprite
    property alias tint: emblem.color
    property alias titleTerm: title.term
    property alias leadTerm: lead.term
    default property alias content: column.data

    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: panel.headroom
        spacing: 8

        Emblem { id: emblem; width: parent.width; height: 224 }
        Heading { id: title; width: parent.width; height: 76; size: Theme.titleSize; horizontalAlignment: Text.AlignHCenter }
        Label { id: lead; width: parent.width; color: Theme.softText; bottomPadding: 20; horizontalAlignment: Text.AlignHCenter }
        Column { id: column; width: parent.width; spacing: 16 }
    }
    BackButton {}
}
