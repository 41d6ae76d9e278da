<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message>
        <source>Matrix BigScreen Config</source>
        <translation>Большой экран матрицы</translation>
    </message>
    <message>
        <source>Decoder BigScreen Config</source>
        <translation>Большой экран декодера</translation>
    </message>
</context>
<context>
    <name>AddScreenDlg</name>
    <message>
        <source>AddScreenDlg</source>
        <translation>Добавить экран</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Псевдоним:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Строк:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Столбцов:</translation>
    </message>
    <message>
        <source>Input Config</source>
        <translation>Настройка входов</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDlg</name>
    <message>
        <source>CAddDecoderDlg</source>
        <translation>Добавить декодер</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Частный домен</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Псевдоним:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>№ порта: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID устройства:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Имя устройства / серийный №</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Серийный № устройства:</translation>
    </message>
</context>
<context>
    <name>CConfigFrame</name>
    <message>
        <source>Reading...</source>
        <translation>Чтение...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Запись...</translation>
    </message>
</context>
<context>
    <name>CDeviceManageDlg</name>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Параметры декодера</translation>
    </message>
</context>
<context>
    <name>CScreenCfgDlg</name>
    <message>
        <source>CScreenCfgDlg</source>
        <translation>Настройка экрана</translation>
    </message>
</context>
<context>
    <name>CScreenMgrFrame</name>
    <message>
        <source>ScreenManager</source>
        <translation>Управление экранами</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Настройка</translation>
    </message>
</context>
<context>
    <name>CWarnDlgClass</name>
    <message>
        <source>CWarnDlg</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DecodeWndConfig</name>
    <message>
        <source>DecodeConfig</source>
        <translation>Настройка декодера</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Тип устройства:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Число каналов:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Число тревожных входов:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Число тревожных выходов:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Серийный № устройства:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Сведения о версии</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Decoding Version:</source>
        <translation>Версия декодирования:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Версия панели:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Версия оборудования:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>№ устройства</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Настройки сети</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Тип сетевой карты:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP-адрес устройства:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Порт устройства:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Порт HTTP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Маска подсети:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Шлюз по умолчанию:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Дополнительно:</translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Настройки тревожного входа</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Тревожный вход:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Имя тревоги:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Состояние тревоги:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Включить реакции на тревогу</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Расписание охраны:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings, maximum 8 time frames per day</source>
        <translation>Настройки расписания тревог, не более 8 периодов в день</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Реакции на тревогу</translation>
    </message>
    <message>
        <source>Alarm trigger Mode, Trigger Recording, PTZ Linkage.</source>
        <translation>Активация: тревога, запись, PTZ.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Настройки тревожного выхода</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Тревожный выход:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>There are 8 time frames each day for arming, the alarm only valid during the time frames.</source>
        <translation>Для охраны доступно 8 периодов в день; тревога действует только в эти периоды.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>Тип сбоя:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Способ обработки тревоги</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Звуковое оповещение</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Отправить в центр</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>Режим поиска:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Основной тип:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Подтип:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Окончание:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Настройки RS-232</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Бит в секунду:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Биты данных:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Стоповые биты:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Чётность:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Управление потоком:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Режим работы:</translation>
    </message>
    <message>
        <source>Restart config</source>
        <translation>Настройка перезапуска</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>День:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Час:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>Минута:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Удалённое обновление</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Файл обновления:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Ход:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Импорт настроек</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Экспорт настроек</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>DisplayMainFrame</name>
    <message>
        <source>WalluxMainFrame</source>
        <translation>Видеостена</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>Экран:</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>Управление экраном 4*4</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>Экран матрицы 3*3</translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation>Сцена:</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>раскладка по умолчанию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупно</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>Сведения о декодере</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>DlgDecoderResoluntionCfg</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Псевдоним:</translation>
    </message>
    <message>
        <source>Decoder Resolution:</source>
        <translation>Разрешение декодера:</translation>
    </message>
</context>
<context>
    <name>DlgScene</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Имя сцены:</translation>
    </message>
</context>
<context>
    <name>DlgSceneRename</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Имя сцены:</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Псевдоним:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Формат видео:</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Display Format:</source>
        <translation>Формат отображения:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Разрешение:</translation>
    </message>
</context>
<context>
    <name>DlgUpdateLogo</name>
    <message>
        <source>UpdateLogo</source>
        <translation>Обновить логотип</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Путь к файлу:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pos:</source>
        <translation>Позиция:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Мигание</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>The decoder has no free decoding channel for this window.</source>
        <translation>У декодера нет свободного канала декодирования для этого окна.</translation>
    </message>
    <message>
        <source>No decoding channel</source>
        <translation>Нет канала декодирования</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Начать декодирование</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Остановить декодирование</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Начать циклическое декодирование</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Остановить циклическое декодирование</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Вкл. звук</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выкл. звук</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>Состояние декодера</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Загрузить логотип</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>Показать логотип</translation>
    </message>
    <message>
        <source>Hide Logo</source>
        <translation>Скрыть логотип</translation>
    </message>
    <message>
        <source>Picture Adjust</source>
        <translation>Настройка изображения</translation>
    </message>
    <message>
        <source>Set Window Top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Modify screen info</source>
        <translation>Изменить сведения об экране</translation>
    </message>
    <message>
        <source>clear configuration</source>
        <translation>очистить настройки</translation>
    </message>
</context>
<context>
    <name>QDecodeStateClass</name>
    <message>
        <source>Decode State</source>
        <translation>Состояние декодирования</translation>
    </message>
    <message>
        <source>Decoder Name:</source>
        <translation>Имя декодера:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Decoder</source>
        <translation>Добавить декодер</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Изменить декодер</translation>
    </message>
    <message>
        <source>Delete Decoder</source>
        <translation>Удалить декодер</translation>
    </message>
    <message>
        <source>Config Decoder</source>
        <translation>Настроить декодер</translation>
    </message>
    <message>
        <source>Screen Config</source>
        <translation>Настройка экрана</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Добавить экран</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Изменить экран</translation>
    </message>
    <message>
        <source>Remove Screen</source>
        <translation>Убрать экран</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Журналы не найдены!</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
</context>
<context>
    <name>RoveMonitor</name>
    <message>
        <source>Move the window failed</source>
        <translation>Не удалось переместить окно</translation>
    </message>
</context>
<context>
    <name>Wallux::AddScreenDlg</name>
    <message>
        <source>Screen Info</source>
        <translation>Сведения об экране</translation>
    </message>
    <message>
        <source>Row ranges from 1 to 16</source>
        <translation>Строк: от 1 до 16</translation>
    </message>
    <message>
        <source>Column ranges from 1 to 16</source>
        <translation>Столбцов: от 1 до 16</translation>
    </message>
    <message>
        <source>Add Screen Info</source>
        <translation>Добавить сведения об экране</translation>
    </message>
    <message>
        <source>Modify Screen Info</source>
        <translation>Изменить сведения об экране</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Псевдоним не может быть пустым.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Псевдоним не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Такой псевдоним уже существует.</translation>
    </message>
    <message>
        <source>Row No. ranges from 1 to %1.</source>
        <translation>№ строки: от 1 до %1.</translation>
    </message>
    <message>
        <source>Column No. ranges from 1 to %1.</source>
        <translation>№ столбца: от 1 до %1.</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Достигнуто максимальное число экранов.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Ошибка сохранения.</translation>
    </message>
</context>
<context>
    <name>Wallux::CAddDecoderDlg</name>
    <message>
        <source>unchanged</source>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Адрес сервера:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Порт сервера:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Псевдоним не может быть пустым.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Псевдоним не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Такой псевдоним уже существует.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Адрес не может быть пустым.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP-адрес не может быть пустым.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>IP-адрес не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Это устройство уже существует.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Имя пользователя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>№ порта: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Достигнуто максимальное число декодеров.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>Нет права на управление декодерами.</translation>
    </message>
    <message>
        <source>device serial cannot contain the following symbol (&apos;).</source>
        <translation>серийный № устройства не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Add failed(Login failed)!</source>
        <translation>Ошибка добавления (ошибка входа)!</translation>
    </message>
    <message>
        <source>The device you added is not a decoder device!</source>
        <translation>Добавленное устройство не является декодером!</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>Адрес DNS не может быть пустым.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес DNS не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>Такой декодер уже существует.</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Серийный № декодера не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Modify failed!</source>
        <translation>Ошибка изменения!</translation>
    </message>
    <message>
        <source>Modify failed(Login failed)!</source>
        <translation>Ошибка изменения (ошибка входа)!</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Устройство в сети</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecodeState</name>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>Состояние декодера</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Не используется</translation>
    </message>
    <message>
        <source>used</source>
        <translation>используется</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>private 264</source>
        <translation>частный 264</translation>
    </message>
    <message>
        <source>Standard H264</source>
        <translation>Стандартный H264</translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation>MPEG4</translation>
    </message>
    <message>
        <source>Original Stream</source>
        <translation>Исходный поток</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation>Неизвестный тип</translation>
    </message>
    <message>
        <source>Private Type</source>
        <translation>Частный тип</translation>
    </message>
    <message>
        <source>Unpacketed</source>
        <translation>Без пакетизации</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderConfig</name>
    <message>
        <source>General </source>
        <translation>Общие </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Сеть </translation>
    </message>
    <message>
        <source>NTP </source>
        <translation>NTP </translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Alarm In </source>
        <translation>Тревожный вход </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Тревожный выход </translation>
    </message>
    <message>
        <source>User </source>
        <translation>Пользователи </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Сбой </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Прочее </translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>№ устройства: от 1 до 255.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Порт устройства: от 2000 до 65535.</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>Порт HTTP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M полудуплекс</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M полный дуплекс</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M полудуплекс</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M полный дуплекс</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M авто</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M полный дуплекс</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НР</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>НЗ</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 с</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 мин</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP-адрес</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Физический адрес</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>По типу</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>По времени</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>По типу и времени</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Время операции</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Основной тип</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Подтип</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Удалённый оператор</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Локальный оператор</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Адрес удалённого узла</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечёт</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чёт</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программное</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратное</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Прозрачный канал</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Открыть файл обновления</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Файлы обновления</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Сведения об устройстве, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>включая тип устройства, число каналов и т. д.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Настройка общих параметров устройства </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(например, имя устройства, номер устройства и т. д.).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Настройка сетевых параметров </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(например, IP-адрес, порт и т. д.).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Настройка параметров тревожных входов/выходов </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(например, реакции на тревогу, расписание охраны тревожных входов/выходов и т. д.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Добавление, изменение и удаление пользователей.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Назначение прав каждому пользователю.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Настройка реакций на каждый тип сбоя устройства.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Поиск и просмотр журналов.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Настройка прочих параметров. </translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Обрыв сети</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Конфликт IP-адресов</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Несанкционированный доступ</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Не удалось прочитать параметры.</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Ошибка сохранения. Причина: неверный ID пользователя.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Не удалось сохранить декодер. Причина: нет права.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Сохранено. Параметры вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Перезагрузка выполнена.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Ошибка перезагрузки!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Ошибка сохранения! Ошибочный параметр:</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>Устройство обновляется, подождите.</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Сохранить изменённые настройки?</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Шаблон дня</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Рабочий день</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Шаблон%1</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Сохраняются только 8 периодов в день.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальный</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Реакции тревожного входа</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Аналоговый тревожный выход </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>IP тревожный выход </translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Начало детекции движения</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Конец детекции движения</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Начало саботажа видео</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Конец саботажа видео</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Потеря сигнала</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD заполнен</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Неисправность HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Потеря DCD</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Сбой записи</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Разрыв связи с IP-камерой</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Сбой видеовхода</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>Дублирующийся IP-адрес IP-камеры</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Включение</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Аварийное выключение</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Локальная перезагрузка устройства</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Локальный вход</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Локальный выход из системы</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Локальная настройка</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Локальное воспроизведение по файлу</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Локальное воспроизведение по времени</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Локальный запуск записи</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Локальная остановка записи</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Локальное управление PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Локальный просмотр</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Локальная настройка времени</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Локальное обновление</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Локальный экспорт записей</translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation>Локальное форматирование HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Локальный экспорт файла настроек</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Локальный импорт файла настроек</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Локальное резервное копирование файлов</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Локальная блокировка записей</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Локальная разблокировка записей</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Локальный ручной сброс и запуск тревоги</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Локальное добавление IP-камеры</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Локальное удаление IP-камеры</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Локальная настройка IP-камеры</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Локальный запуск резервного копирования</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Локальная остановка резервного копирования</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Начало локального резервного копирования</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Конец локального резервного копирования</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Локальное добавление сетевого диска</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Локальное удаление сетевого диска</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Локальная настройка сетевого диска</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Удалённый вход</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Удалённый выход из системы</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Удалённый запуск записи</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Удалённая остановка записи</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Открытие прозрачного канала</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Закрытие прозрачного канала</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Удалённое чтение параметров</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Удалённая запись параметров</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Удалённое чтение состояния</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Удалённая постановка на охрану</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Удалённое снятие с охраны</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Удалённая перезагрузка</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Начало переговоров</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Конец переговоров</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Удалённое обновление</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Удалённое воспроизведение по файлу</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Удалённое воспроизведение по времени</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Удалённое управление PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Удалённое форматирование HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Удалённое выключение</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Удалённая блокировка файла</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Удалённая разблокировка файла</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Удалённый экспорт файла настроек</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Удалённый импорт файла настроек</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Удалённый экспорт записей</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Удалённая ручная тревога</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Удалённое добавление IP-камеры</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Удалённое удаление IP-камеры</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Удалённая настройка IP-камеры</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Перезапуск интеллектуальной библиотеки</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Удалённое добавление сетевого диска</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Удалённое удаление сетевого диска</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Удалённая настройка сетевого диска</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Сведения о HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Сведения SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Тайм-аут записи</translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation>Подключение устройства к источнику (IP-камера и т. д.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation>Отключение устройства от источника (IP-камера и т. д.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Сведения о сетевом HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Сведения о RAID</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Нет права на поиск в журнале.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Ошибка обновления декодера!</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>Нет права на обновление декодера.</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Обновление выполнено. Оно вступит в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Ошибка обновления!</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Сеть разорвана, состояние неизвестно.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Язык файла обновления не совпадает.</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>Перезагрузить декодер</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Перезагрузить декодер?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>Нет права на перезагрузку декодера.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Сброс декодера</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>Восстановить заводские настройки?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings.</source>
        <translation>Нет права на восстановление заводских настроек.</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>Не удалось восстановить заводские настройки!</translation>
    </message>
    <message>
        <source>Resume factory default successful.</source>
        <translation>Заводские настройки восстановлены.</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Заводские настройки восстановлены. Для применения всех изменений нужна перезагрузка. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>Нет права на перезагрузку декодера.</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Файлы настроек</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Экспорт файла настроек устройства</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Не удалось экспортировать файл настроек устройства!</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Не удалось удалить файл настроек устройства!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Файл настроек устройства экспортирован!</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Импорт файла настроек устройства</translation>
    </message>
    <message>
        <source>Import Remote config file successful! The device is rebooting now!</source>
        <translation>Файл настроек импортирован! Устройство перезагружается!</translation>
    </message>
    <message>
        <source>Import Remote config file successful! Take effect after reboot</source>
        <translation>Файл настроек импортирован! Вступит в силу после перезагрузки</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Имя устройства не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation>№ устройства: от 1 до 255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>Порт устройства: от 2000 до 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Маска подсети не может быть пустой.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Неверная маска подсети.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Неверный шлюз по умолчанию.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Имя тревоги не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Настройки NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Настройки DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Параметры пользователя</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Достигнуто максимальное число пользователей.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Нельзя удалить администратора.</translation>
    </message>
    <message>
        <source>Can not delete the user in use.</source>
        <translation>Нельзя удалить используемого пользователя.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Удалить этого пользователя?</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderResolutionCfg</name>
    <message>
        <source>Save failed.</source>
        <translation>Ошибка сохранения.</translation>
    </message>
</context>
<context>
    <name>Wallux::CDeviceManageDlg</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Достигнуто максимальное число декодеров.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>Нет права на управление декодерами.</translation>
    </message>
    <message>
        <source>Add Decoder Device</source>
        <translation>Добавить декодер</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Устройство в сети</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Добавить декодер</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Параметры подключения</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Delete the selected decoder?</source>
        <translation>Удалить выбранный декодер?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
    <message>
        <source>The decoder&apos;s remote configuration is not available.</source>
        <translation>Удалённая настройка декодера недоступна.</translation>
    </message>
</context>
<context>
    <name>Wallux::CLogSearchProgress</name>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
</context>
<context>
    <name>Wallux::CPTZControlWnd</name>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>Автосканирование</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зум</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Стеклоочиститель</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Вызвать предустановку</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Добавить/изменить предустановку</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Удалить предустановку</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Маршрут</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Вызвать патруль</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Остановить патруль</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Патруль</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Вызвать маршрут</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Остановить маршрут</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Начать запись маршрута</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Остановить запись маршрута</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Маршрут</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Предустановка </translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenCfgDlg</name>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>Сведения об экране</translation>
    </message>
    <message>
        <source>The output has been used for screen splicing.</source>
        <translation>Этот выход уже используется для объединения экранов.</translation>
    </message>
    <message>
        <source>the VGA0x and HDMI0x can only exist one.</source>
        <translation>может быть только один из выходов VGA0x и HDMI0x.</translation>
    </message>
    <message>
        <source>the decoder is used.</source>
        <translation>декодер используется.</translation>
    </message>
    <message>
        <source>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</source>
        <translation>Система декодирования BNC1 используется для большого экрана, BNC2 использовать нельзя</translation>
    </message>
    <message>
        <source>KX7730 only support one output at the same time.</source>
        <translation>KX7730 поддерживает только один выход одновременно.</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>не удалось задать сведения о декодере.</translation>
    </message>
    <message>
        <source>Modify Decoder Output Info</source>
        <translation>Изменить сведения о выходе декодера</translation>
    </message>
    <message>
        <source>Modify Decoder Info</source>
        <translation>Изменить сведения о декодере</translation>
    </message>
    <message>
        <source>Get Decoder Status</source>
        <translation>Получить состояние декодера</translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
        <translation>Изменить разрешение декодера</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Не удалось получить сведения о декодере</translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenMgrFrame</name>
    <message>
        <source>Screen Config Frame init failed</source>
        <translation>Ошибка инициализации настройки экранов</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Достигнуто максимальное число экранов.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected background?</source>
        <translation>Удалить выбранный фон?</translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation>Ошибка удаления.</translation>
    </message>
</context>
<context>
    <name>Wallux::CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Псевдоним не может быть пустым.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Псевдоним не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Такой псевдоним уже существует.</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>Нет ошибок</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvWallSceneCopy</name>
    <message>
        <source>Copy Scene To</source>
        <translation>Копировать сцену в</translation>
    </message>
    <message>
        <source>Save Scene succeed!</source>
        <translation>Сцена сохранена!</translation>
    </message>
    <message>
        <source>Save Scene failed!</source>
        <translation>Не удалось сохранить сцену!</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvwallStreamModelEx</name>
    <message>
        <source>Camera (no name)</source>
        <translation>Камера (без имени)</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Камера %1</translation>
    </message>
</context>
<context>
    <name>Wallux::CUpdateLogo</name>
    <message>
        <source>Upload</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Загрузить логотип</translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation>Открыть файл логотипа</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp)</source>
        <translation>Файлы изображений (*.bmp)</translation>
    </message>
    <message>
        <source>Pos is not available</source>
        <translation>Позиция недоступна</translation>
    </message>
    <message>
        <source>The file is not exist</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
        <translation>Не удалось обновить логотип, проверьте файл!</translation>
    </message>
</context>
<context>
    <name>Wallux::DisplayMainFrame</name>
    <message>
        <source>1x1</source>
        <translation>1x1</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4x4</translation>
    </message>
    <message>
        <source>Start Decoding</source>
        <translation>Начать декодирование</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>Остановить декодирование</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Запустить цикл</translation>
    </message>
    <message>
        <source>Pause Cycling</source>
        <translation>Приостановить цикл</translation>
    </message>
    <message>
        <source>Preview Usage</source>
        <translation>Для просмотра</translation>
    </message>
    <message>
        <source>Alarm Usage</source>
        <translation>Для тревог</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Reset Screen Controller</source>
        <translation>Сбросить контроллер экрана</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Ошибка базы данных.</translation>
    </message>
    <message numerus="yes">
        <source>Cycling %n camera(s)</source>
        <translation>
            <numerusform>Цикл по %n камере</numerusform>
            <numerusform>Цикл по %n камерам</numerusform>
            <numerusform>Цикл по %n камерам</numerusform>
        </translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>Нет камеры</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>Нет подключения</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Декодирование</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>%1 channel %2</source>
        <translation>%1, канал %2</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Начать динамическое декодирование</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Остановить динамическое декодирование</translation>
    </message>
    <message>
        <source>The decoder did not start cycling in this window.</source>
        <translation>Декодер не начал цикл в этом окне.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Начать циклическое декодирование</translation>
    </message>
    <message>
        <source>The decoder did not pause cycling in this window.</source>
        <translation>Декодер не приостановил цикл в этом окне.</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Остановить циклическое декодирование</translation>
    </message>
    <message>
        <source>Decode Window Divide</source>
        <translation>Раскладка окна декодирования</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>не удалось задать сведения о декодере.</translation>
    </message>
    <message>
        <source>Display Control failed!</source>
        <translation>Ошибка управления отображением!</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Включить звук декодирования</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Выключить звук декодирования</translation>
    </message>
    <message>
        <source>The group has no camera to cycle.</source>
        <translation>В группе нет камер для цикла.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Нулевой канал не поддерживается.</translation>
    </message>
    <message>
        <source>Output no association resources, please reallocate resources.</source>
        <translation>У выхода нет связанных ресурсов, перераспределите ресурсы.</translation>
    </message>
    <message>
        <source>Login Decoder failed.</source>
        <translation>Ошибка входа на декодер.</translation>
    </message>
    <message>
        <source>No empty decoder layer.</source>
        <translation>Нет свободного слоя декодера.</translation>
    </message>
    <message>
        <source>Open the rove failed</source>
        <translation>Не удалось открыть плавающее окно</translation>
    </message>
    <message>
        <source>Start Dynamic Decode failed.</source>
        <translation>Не удалось начать динамическое декодирование.</translation>
    </message>
    <message>
        <source>Start Alarm Dynamic</source>
        <translation>Начать динамическое декодирование тревог</translation>
    </message>
    <message>
        <source>All the child screen must be Normal screen!</source>
        <translation>Все дочерние экраны должны быть обычными!</translation>
    </message>
    <message>
        <source>All the child screen must have the output info!</source>
        <translation>У всех дочерних экранов должны быть сведения о выходе!</translation>
    </message>
    <message>
        <source>All the child screen must be 1 divide!</source>
        <translation>Все дочерние экраны должны быть без разделения!</translation>
    </message>
    <message>
        <source>BNC can&apos;t be join the screen except bnc1!</source>
        <translation>Кроме BNC1, выходы BNC нельзя объединять в экран!</translation>
    </message>
    <message>
        <source>All the child screen must be the matrix decoder!</source>
        <translation>Все дочерние экраны должны быть на матричном декодере!</translation>
    </message>
    <message>
        <source>All the child screen must be the same matrix!</source>
        <translation>Все дочерние экраны должны быть на одной матрице!</translation>
    </message>
    <message>
        <source>BNC2 has used, the decoding subsystem of BNC1 cannot be used as a large screen.</source>
        <translation>BNC2 используется, подсистему декодирования BNC1 нельзя использовать как большой экран.</translation>
    </message>
    <message>
        <source>All the child screen must be the same decoder!</source>
        <translation>Все дочерние экраны должны быть на одном декодере!</translation>
    </message>
    <message>
        <source>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</source>
        <translation>Режим не поддерживается! (Режимы: 2*2 2*3 3*2 2*4 4*2)</translation>
    </message>
    <message>
        <source>%1 cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>%1 не может объединять экраны: только декодер серии объединения собирает свои выходы в большой экран.</translation>
    </message>
    <message>
        <source>The decoder cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>Декодер не может объединять экраны: только декодер серии объединения собирает свои выходы в большой экран.</translation>
    </message>
    <message>
        <source>Join Screen</source>
        <translation>Объединить экраны</translation>
    </message>
    <message>
        <source>Do you want to join the screen?</source>
        <translation>Объединить экраны?</translation>
    </message>
    <message>
        <source>Join the big screen failed</source>
        <translation>Не удалось объединить большой экран</translation>
    </message>
    <message>
        <source>Output distribution channel decoding, please reconfigure output</source>
        <translation>Выход назначен на декодирование каналов, перенастройте выход</translation>
    </message>
    <message>
        <source>Insufficient number of the large screen monitor.</source>
        <translation>Недостаточно мониторов для большого экрана.</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Не удалось получить сведения о декодере</translation>
    </message>
    <message>
        <source>Get screen information failed!</source>
        <translation>Не удалось получить сведения об экране!</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Изменить экран</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Modify screen information failed!</source>
        <translation>Не удалось изменить сведения об экране!</translation>
    </message>
    <message>
        <source>Switch Scene failed!</source>
        <translation>Не удалось сменить сцену!</translation>
    </message>
    <message>
        <source>Copy Scene To</source>
        <translation>Копировать сцену в</translation>
    </message>
    <message>
        <source>Initialize Scene</source>
        <translation>Инициализировать сцену</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Initialize Scene failed!</source>
        <translation>Не удалось инициализировать сцену!</translation>
    </message>
    <message>
        <source>Initialize Scene succeed!</source>
        <translation>Сцена инициализирована!</translation>
    </message>
    <message>
        <source>Modify Scene Name</source>
        <translation>Переименовать сцену</translation>
    </message>
    <message>
        <source>Modify Scene Name failed!</source>
        <translation>Не удалось переименовать сцену!</translation>
    </message>
</context>
<context>
    <name>Wallux::QtDecodeStateItemModel</name>
    <message>
        <source>Channel Number</source>
        <translation>Номер канала</translation>
    </message>
    <message>
        <source>Decode State</source>
        <translation>Состояние декодирования</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>Тип декодирования</translation>
    </message>
    <message>
        <source>Packet Type</source>
        <translation>Тип пакета</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>FpsDecode</source>
        <translation>К/с декод.</translation>
    </message>
    <message>
        <source>FpsDisplay</source>
        <translation>К/с вывода</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Загрузка CPU</translation>
    </message>
</context>
<context>
    <name>Wallux::QtPexd</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Это устройство уже существует.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Эти устройства уже существуют.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Добавить это устройство?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Добавить эти устройства?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>Wallux::TvwallSceneReal</name>
    <message>
        <source>Delete Matrix BigScreen</source>
        <translation>Удалить большой экран матрицы</translation>
    </message>
    <message>
        <source>Delete Matrix RoveWindow</source>
        <translation>Удалить плавающее окно матрицы</translation>
    </message>
    <message>
        <source>Delete Decoder BigScreen</source>
        <translation>Удалить большой экран декодера</translation>
    </message>
</context>
<context>
    <name>dlgScreenPicAdjust</name>
    <message>
        <source>Picture Adjust</source>
        <translation>Настройка изображения</translation>
    </message>
    <message>
        <source>CurrentPos:</source>
        <translation>Текущая позиция:</translation>
    </message>
    <message>
        <source>(0, 0)</source>
        <translation>(0, 0)</translation>
    </message>
</context>
<context>
    <name>m_pDeviceManageDlg</name>
    <message>
        <source>DeviceManage</source>
        <translation>Управление устройствами</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation>Удалённая настройка</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Устройства в сети</translation>
    </message>
</context>
</TS>
