import QtQuick

// A figure and its caption over a bar that is filled to `share`. TezProgressBar drives one.
Item {
    id: bar

    property bool isPercentile
    property real share
    property alias text: value.text
    property alias size: value.size
    property color color
    property real thickness: 14

    objectName: isPercentile ? "percentile" : "quotient"
    implicitHeight: value.height + thickness + 6

    Caption {
        anchors.baseline: value.baseline
        width: value.x - 8
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        size: 19
        term: bar.isPercentile ? "statistics/percentile" : "statistics/quotient"
    }
    Heading { id: value; anchors.right: parent.right; size: Theme.bodySize }
    Surface {
        anchors.bottom: parent.bottom
        width: parent.width
        height: bar.thickness
        radius: height / 2
        color: Theme.well

        Surface { width: parent.width * Math.min(bar.share, 1); height: parent.height; radius: height / 2; color: bar.color }
    }
}
