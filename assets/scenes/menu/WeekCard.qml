import QtQuick

// The streak, and the days of this week on which the training was completed.
Card {
    id: card

    property int streak
    // Today, with Sunday as 0.
    property int weekday

    height: 124

    Row {
        x: 104 - width / 2
        y: 16
        spacing: 6

        Icon { y: 8; size: 44; sprite: "icon_flame"; color: card.streak > 0 ? Theme.patience : Theme.faint }
        Heading { objectName: "currentStreakText"; height: 60; size: Theme.titleSize }
    }
    Caption {
        objectName: "currentStreakCaption"
        x: 14
        y: 76
        width: 180
        height: 30
        term: App.pluralTerm("menu/streak", card.streak)
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        x: parent.width - width - 18
        y: 22

        Repeater {
            objectName: "trainDayStatus"

            Item {
                id: day

                required property var row
                required property int index
                readonly property bool today: index === card.weekday

                objectName: "day"
                width: 50
                height: 80

                Heading {
                    width: parent.width
                    height: 28
                    size: 20
                    term: "menu/weekday/" + day.index
                    color: day.today ? Theme.patience : Theme.softText
                    horizontalAlignment: Text.AlignHCenter
                }
                Surface {
                    x: 5; y: 38; width: 40; height: 40
                    radius: 20
                    color: day.today ? Theme.card : Theme.well
                    borderColor: Theme.patience
                    borderWidth: day.today ? 3 : 0
                }
                Mark { objectName: "trainedDay"; x: 5; y: 38; visible: day.row.trained; color: Theme.patience; Pop {} }
            }
        }
    }
}
