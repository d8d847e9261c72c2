import QtQuick

// Instruction, play area and answers each keep their own band of the screen, so the board never moves and is never
// covered.
Item {
    id: display

    // How many rows of answers the game needs room for.
    property int answerRows
    readonly property int edge: 12
    // The height that the play area, at the full width, leaves over. It is shared out between the bands.
    readonly property real slack: Math.max(0, height - 270 - answers.height - width * stage.aspect)
    readonly property real barTop: 18 + slack * 0.15
    // Where a line may go beneath the question dots, clear of their marks and of the instruction.
    readonly property real underDots: dots.y + dots.height + 4

    // The arrows move among the answers in reading order.
    function moveAnswer(from: int, step: int) {
        const to = from + step
        if (to >= 0 && to < answers.count)
            buttons.itemAt(to).forceActiveFocus(Qt.TabFocusReason)
    }

    component Counter: Column {
        property alias term: caption.term
        property alias valueName: value.objectName

        y: display.barTop

        Caption { id: caption; width: parent.width; height: 24; size: 19; horizontalAlignment: Text.AlignHCenter }
        Heading { id: value; width: parent.width; height: 42; horizontalAlignment: Text.AlignHCenter }
    }

    objectName: "gameDisplay"

    Row {
        id: dots

        x: 98
        y: display.barTop + 20
        spacing: 5

        Repeater {
            model: 10

            Item {
                id: dot

                required property int index

                width: 28
                height: 28

                Surface { anchors.centerIn: parent; width: 14; height: 14; radius: 7; color: Theme.faint; opacity: 0.6 }
                Mark { objectName: "questionDot" + dot.index; size: 28; opacity: 0 }
            }
        }
    }
    Counter { x: 432; width: 76; term: "host/level"; valueName: "difficulty" }
    Counter { x: 512; width: 116; term: "host/score"; valueName: "score" }

    Card {
        id: card

        // Something to read, as opposed to the question itself.
        property bool isInstruction
        readonly property color ink: isInstruction ? Theme.reflex : Theme.text

        objectName: "instructionCard"
        x: display.edge
        y: 102 + display.slack * 0.3
        width: parent.width - 2 * display.edge
        height: 136 + Math.min(24, display.slack * 0.2)
        borderColor: ink
        borderWidth: 3

        Heading {
            id: instruction
            objectName: "instruction"
            anchors { fill: parent; margins: 12; leftMargin: 22; rightMargin: piece.visible ? piece.width + 34 : 22 }
            size: 31
            color: card.ink
            horizontalAlignment: Text.AlignHCenter
        }
        Picture {
            id: piece
            objectName: "questionPiece"
            anchors.verticalCenter: parent.verticalCenter
            x: instruction.x + (instruction.width + instruction.contentWidth) / 2 + 16
            width: 104
            height: 104
        }
    }

    Stage {
        id: stage

        readonly property real aspect: worldBounds.height / Math.max(1, worldBounds.width)
        readonly property real unit: Math.min(width / worldBounds.width, height / worldBounds.height)

        objectName: "stage"
        anchors { top: card.bottom; bottom: answers.top; topMargin: 8; bottomMargin: 8 }
        width: parent.width

        Surface {
            anchors.centerIn: parent
            width: parent.width - 2 * display.edge
            height: stage.worldBounds.height * stage.unit - 12
            radius: 20
            borderColor: Theme.line
            borderWidth: 2
        }
        Mark { objectName: "correct"; anchors.centerIn: parent; size: 220; opacity: 0; visible: opacity > 0 }
        Mark {
            objectName: "wrong"
            anchors.centerIn: parent
            size: 220
            opacity: 0
            visible: opacity > 0
            sprite: "mark_wrong"
        }
    }

    Item {
        id: answers

        property int count
        // In place of `enabled`: a button that its own press disables stays down.
        property bool open
        readonly property int rows: display.answerRows === 2 && count === 4 ? 2 : 1
        readonly property int columns: Math.max(1, count / rows)
        readonly property real gap: 12
        readonly property int captionSize: {
            let size = Theme.hugeSize
            for (let i = 0; i < Math.min(count, buttons.count); ++i)
                size = Math.min(size, buttons.itemAt(i).fittingSize)
            return size
        }

        objectName: "answers"
        // Each question opens on its first answer for a player on the keyboard, wherever the focus was before.
        onOpenChanged: if (open && count > 0 && App.keyboardInUse) buttons.itemAt(0).forceActiveFocus(Qt.OtherFocusReason)
        anchors { bottom: parent.bottom; bottomMargin: 16 }
        x: display.edge
        width: parent.width - 2 * display.edge
        height: display.answerRows === 2 ? 230 : display.answerRows === 1 || count > 0 ? 108 : 0

        Repeater {
            id: buttons

            model: 4

            AnswerButton {
                required property int index

                objectName: "answer" + index
                argument: index
                open: answers.open
                size: answers.captionSize
                visible: index < answers.count
                x: index % answers.columns * (width + answers.gap)
                y: Math.floor(index / answers.columns) * (height + answers.gap)
                width: (answers.width + answers.gap) / answers.columns - answers.gap
                height: Math.min(170, (answers.height + answers.gap) / answers.rows - answers.gap)
                Keys.onLeftPressed: display.moveAnswer(index, -1)
                Keys.onUpPressed: display.moveAnswer(index, -answers.columns)
                Keys.onRightPressed: display.moveAnswer(index, 1)
                Keys.onDownPressed: display.moveAnswer(index, answers.columns)
            }
        }
        MouseArea { anchors.fill: parent; visible: !answers.open && answers.count > 0; hoverEnabled: true }
    }
    // After the answers, where Tab reaches it last.
    IconButton {
        objectName: "pause"
        x: display.edge
        y: display.barTop
        width: 68
        height: 68
        sprite: "icon_pause"
        term: "training/pause/title"
        actionName: "pause"
    }
}
