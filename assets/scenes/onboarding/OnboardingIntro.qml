import QtQuick

// The first page: the six categories, and how a day's training goes.
Item {
    component Point: Item {
        property alias term: label.term
        property alias sprite: icon.sprite
        property alias color: icon.color

        width: parent.width
        height: 84

        Surface {
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            radius: 24
            color: Theme.wash(icon.color)

            Icon { id: icon; anchors.centerIn: parent; size: 38 }
        }
        Label { id: label; x: 96; width: parent.width - x; height: parent.height }
    }

    Card {
        anchors.fill: parent
        anchors.bottomMargin: lower.height + Theme.gap
        radius: 40

        Grid {
            anchors.centerIn: parent
            columns: 3
            rowSpacing: 24

            Repeater {
                model: Theme.categoryNames

                Column {
                    required property int index
                    required property string modelData

                    spacing: 6

                    CategoryIcon { anchors.horizontalCenter: parent.horizontalCenter; size: 120; category: index; Pop { startScale: 0.6 } }
                    Heading { width: 180; height: 40; size: 23; term: "category/" + modelData; horizontalAlignment: Text.AlignHCenter }
                }
            }
        }
    }
    Column {
        id: lower
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 12

        Heading { width: parent.width; height: 120; size: Theme.titleSize; term: "onboarding/intro/title"; horizontalAlignment: Text.AlignHCenter }
        Point { sprite: "icon_games"; color: Theme.reflex; term: "onboarding/intro/daily" }
        Point { sprite: "icon_stats"; color: Theme.awareness; term: "onboarding/intro/adapts" }
        Point { sprite: "icon_user"; color: Theme.patience; term: "onboarding/intro/questions" }
    }
}
