import QtQuick

// A card over the dimmed screen. Its children are stacked in a column.
Panel {
    default property alias content: column.data

    color: Theme.scrim

    Surface {
        anchors.centerIn: parent
        width: 540
        height: column.height + 84
        radius: 40
        color: Theme.card

        Column { id: column; x: 40; y: 44; width: parent.width - 80; spacing: Theme.gap }
    }
}
