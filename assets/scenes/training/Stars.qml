import QtQuick

// Stars that fly out of this point as `progress` goes from 0 to 1, and stay where they land.
Item {
    id: stars

    property real progress

    objectName: "Stars"

    Repeater {
        model: 20

        Icon {
            required property int index
            readonly property real angle: (index + 0.5) * Math.PI / 10
            readonly property real reach: [172, 250, 198, 272][index % 4] * stars.progress

            x: reach * Math.cos(angle) - width / 2
            y: reach * Math.sin(angle) * 0.8 - height / 2
            size: [30, 54, 38, 26, 46][index % 5]
            rotation: index * 37 + 200 * stars.progress
            sprite: "icon_star"
            color: Theme.categoryColors[index % 6]
        }
    }
}
