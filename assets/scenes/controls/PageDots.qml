import QtQuick

// Where a pager stands. `page` counts from 1.
Row {
    id: dots

    property int page
    property int pageCount

    spacing: 12

    Repeater {
        model: dots.pageCount

        Surface {
            required property int index

            width: index + 1 === dots.page ? 40 : 14
            height: 14
            radius: 7
            color: index + 1 === dots.page ? Theme.accent : Theme.faint
        }
    }
}
