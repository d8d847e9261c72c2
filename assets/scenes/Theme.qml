pragma Singleton
import QtQuick

// Every colour and measure of the look. Lengths are canvas units: the canvas is 640 wide and at least 1137 high.
QtObject {
    readonly property color ground: "#f6f7fb"
    readonly property color card: "#ffffff"
    readonly property color line: "#e3e6ef"
    readonly property color well: "#ebedf4"
    readonly property color scrim: "#a6343b4d"
    readonly property color text: "#525b71"
    readonly property color softText: "#747d92"
    readonly property color faint: "#b9bfce"
    readonly property color inverse: "#ffffff"

    readonly property color awareness: "#bb11e1"
    readonly property color reflex: "#ff4b67"
    readonly property color reasoning: "#ffcd00"
    readonly property color patience: "#ff9500"
    readonly property color precision: "#59c8fa"
    readonly property color adaptability: "#50e3c1"
    // By category number.
    readonly property var categoryColors: [awareness, reflex, reasoning, patience, precision, adaptability]
    readonly property var categoryNames: ["Awareness", "Reflex", "Reasoning", "Patience", "Precision", "Adaptability"]

    readonly property color accent: reflex
    readonly property color good: adaptability
    readonly property color bad: reflex
    // The keyboard's focus ring, in no colour of the game's: a dark band with a white one on either side.
    readonly property color focus: "#1d2130"
    readonly property color focusHalo: "#ffffff"
    // The way into today's training.
    readonly property color gold: "#eebb00"
    readonly property color goldText: "#3d3413"
    readonly property color favorite: "#ff0000"
    readonly property color notFavorite: "#b3b3b3"

    readonly property string font: "Quicksand"
    readonly property string bodyFont: "Quicksand Medium"
    readonly property int hugeSize: 96
    readonly property int titleSize: 46
    readonly property int headingSize: 32
    readonly property int bodySize: 26
    readonly property int smallSize: 21

    readonly property int margin: 32
    readonly property int gap: 20
    readonly property int radius: 28
    readonly property int controlHeight: 88
    readonly property int headerHeight: 120
    readonly property int quick: 120

    // A pale, opaque version of a colour, for the ground behind it.
    function wash(color: color): color {
        return Qt.tint(card, Qt.alpha(color, 0.14))
    }
}
