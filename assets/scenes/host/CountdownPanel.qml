import QtQuick

Panel {
    objectName: "countdownPanel"

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: 56

        Heading {
            objectName: "countdownLabel"
            width: parent.width
            size: Theme.titleSize
            horizontalAlignment: Text.AlignHCenter
        }
        Surface {
            objectName: "countdownDisc"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 300
            radius: 150
            color: Theme.card
            borderWidth: 14
            borderColor: ({ "3": Theme.reflex, "2": Theme.reasoning, "1": Theme.adaptability })[number.text] ?? Theme.line

            Heading { id: number; objectName: "countdownNumber"; anchors.centerIn: parent; size: 160 }
        }
        Label {
            width: parent.width
            size: Theme.headingSize
            color: Theme.softText
            term: "host/getready"
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
