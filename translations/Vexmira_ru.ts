<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message>
        <source>Please choose a clip.</source>
        <translation>Выберите фрагмент.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Нет права на резервное копирование записей.</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>AddDVRWidget</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Частный домен</translation>
    </message>
    <message>
        <source>Add Third-Party IPC</source>
        <translation>Добавить стороннюю IP-камеру</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Псевдоним:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Тип протокола:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP-сервер</translation>
    </message>
    <message>
        <source>OrvaDDNS</source>
        <translation>OrvaDDNS</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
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
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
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
        <source>Factory Type:</source>
        <translation>Производитель:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Число каналов:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>№ канала: от 1 до 64.</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Серийный № устройства:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Импорт в группу</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Nick Name:</source>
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
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
        <translation>Без предзаписи</translation>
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
        <source>15s</source>
        <translation>15 с</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 с</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25 с</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Без ограничений</translation>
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
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Длительность: от 0 до 60.</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>Расширенная запись</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>Предзапись:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Постзапись:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Резервная:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Запись аудио:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Включить CABAC:</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>ZAN_H264</source>
        <translation>ZAN_H264</translation>
    </message>
    <message>
        <source>STD_H264</source>
        <translation>STD_H264</translation>
    </message>
    <message>
        <source>STD_MPEG4</source>
        <translation>STD_MPEG4</translation>
    </message>
    <message>
        <source>M_JPEG</source>
        <translation>M_JPEG</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>BBP</source>
        <translation>BBP</translation>
    </message>
    <message>
        <source>BP</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Видео &amp; аудио</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Перем.</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Постоянный</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>Интервал I-кадров: от 1 до 400.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Макс. битрейт: от 32 до 16384.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Макс. битрейт: от %1 до %2.</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Макс. битрейт:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>Интервал I-кадров не может быть пустым.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Макс. битрейт не может быть пустым.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Макс. битрейт: от 32 до 16384.</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Все кадры</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>свой</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>Расширенные параметры потока</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Тип потока:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Тип битрейта:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Макс. битрейт:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Тип кадра:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Интервал I-кадров:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Видеокодек:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Сложность кодирования:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Включить пропуск кадров</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation>1 с</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 с</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 с</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4 с</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 с</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>Интервал: от %1 до %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Количество: от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>Расширенный снимок</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Непрерывно:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Интервал:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Событие:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Количество:</translation>
    </message>
</context>
<context>
    <name>CAbsentLibraryPage</name>
    <message>
        <source>The TV wall module is not installed.</source>
        <translation>Модуль видеостены не установлен.</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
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
        <source>Add succeed!</source>
        <translation>Добавлено!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Ошибка добавления!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Достигнуто максимальное число устройств.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Не удалось добавить устройства:</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Добавить NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Не удалось подключиться к устройству.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Импорт камер</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Достигнуто максимальное число групп.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Не удалось создать группу!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>В группе уже максимум камер.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Уже достигнуто максимальное число камер.</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>№ порта: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>№ канала: от 1 до 64.</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Адрес сервера:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Порт сервера:</translation>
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
        <source>Device Domain Name:</source>
        <translation>Доменное имя устройства:</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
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
        <source>This nick name already exist.</source>
        <translation>Такой псевдоним уже существует.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Адрес не может быть пустым.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес не может содержать символ (&apos;).</translation>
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
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>На этом устройстве идёт просмотр или запись канала, остановите их, чтобы продолжить!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Устройство ведёт трансляцию переговоров, сначала остановите её.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Добавление...</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Импорт выполнен!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Не удалось импортировать устройства:</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Device ID:</source>
        <translation>ID устройства:</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Адрес DNS:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Псевдоним не может быть пустым.</translation>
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
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Такой NVR уже существует.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>Идентификатор устройства не может быть пустым.</translation>
    </message>
    <message>
        <source>Device identification cannot contain the following symbol (&apos;).</source>
        <translation>Идентификатор устройства не может содержать символ (&apos;).</translation>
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
        <source>Logging in...</source>
        <translation>Вход...</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Добавление...</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>№ порта: от 554 до 65535.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Псевдоним не может быть пустым.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Такой псевдоним уже существует.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP не может быть пустым.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Такой IP уже существует.</translation>
    </message>
    <message>
        <source>Add stream media server failed!</source>
        <translation>Не удалось добавить сервер потокового вещания!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Такое имя уже существует.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Не удалось изменить сервер потокового вещания!</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Аналоговый тревожный выход </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>IP тревожный выход </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-камера </translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Настроить e-mail?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Вкл. автопросмотр</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Вкл. звук</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Автоскрытие</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выкл. звук</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Выкл. автопросмотр</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> не существует.</translation>
    </message>
    <message>
        <source>No TV wall operate privilege.</source>
        <translation>Нет права на управление видеостеной.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Очистить сведения о тревогах?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Очистить сведения о событиях?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>No device is armed, so no alarm can arrive. Arm devices under Tools &gt; Device Setalarm.</source>
        <translation>Нет устройств на охране — тревог не будет. Сервис &gt; Охрана устройств.</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Вкл. автопросмотр</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Вкл. звук</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Автоскрытие</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Сбой видео</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Сбой устройства</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Другая тревога</translation>
    </message>
</context>
<context>
    <name>CAlarmModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Время тревоги</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Источник тревоги</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Содержание тревоги</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>На видеостену</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Декодер</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewClass</name>
    <message>
        <source>CAlarmPreview</source>
        <translation>Просмотр тревоги</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>Адрес тревоги:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Тип тревоги:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewWnd</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Не удалось быстро создать массив.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>Устройство быстро создаёт массив...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>Массив быстро создан.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>Сбой быстрого создания массива.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>CArrayQuickConfigDlg</source>
        <translation>Быстрое создание массива</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Имя массива:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Ход:</translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>CAuxAlarmAction</source>
        <translation>Действия вспомогательной тревоги</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>Форма действий</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>правило</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Звуковое оповещение</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Уведомление по e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Отправить в центр</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Оповещение на мониторе</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Отправить снимок на FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Беспроводная свето-звуковая тревога</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Активировать запись</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>Список действий</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Аналоговый тревожный выход </translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Free Space(MB):</source>
        <translation>Свободно (МБ):</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Устройства в сети</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CBaseFrame</name>
    <message>
        <source>The tools of this page are not part of this version.</source>
        <translation>Инструменты этой страницы не входят в эту версию.</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Проигрыватель</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Cannot play %1.</source>
        <translation>Не удаётся воспроизвести %1.</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Не удалось начать воспроизведение!</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Не удалось сделать снимок!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Выбор видеофайла</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Видеофайлы</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Видеофайл не поддерживает звук.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспр.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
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
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>Окно воспроизведения</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>скорость</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>время/время</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Bonjour Settings</source>
        <translation>Настройки Bonjour</translation>
    </message>
    <message>
        <source>Enable Bonjour</source>
        <translation>Включить Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Понятное имя:</translation>
    </message>
    <message>
        <source>Friendly name cannot be empty.</source>
        <translation>Понятное имя не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>Остановить трансляцию</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Нет права на трансляцию.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Не удалось начать трансляцию!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Начать трансляцию</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Трансляция начата.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Трансляция остановлена.</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Откл.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>AWB1</source>
        <translation>AWB1</translation>
    </message>
    <message>
        <source>AWB2</source>
        <translation>AWB2</translation>
    </message>
    <message>
        <source>Auto Ctrl</source>
        <translation>Автоуправление</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Автослежение</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Одно нажатие</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>В помещении</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>На улице</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>Улица, авто</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>Натриевая лампа, авто</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>Автослежение</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Автодиафрагма</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Ручная диафрагма</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 с</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 с</translation>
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
        <source>15s</source>
        <translation>15 с</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>45s</source>
        <translation>45 с</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 с</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Обычный режим</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Экспертный режим</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>Влево-вправо</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Вверх-вниз</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>Выход BNC</translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation>Авто * 8 (320000 мкс)</translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation>Авто * 5 (200000 мкс)</translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation>Авто * 4 (160000 мкс)</translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation>Авто * 2 (80000 мкс)</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Неверное время экспозиции.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Ошибка сохранения!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Сбой сети: %1 не удалось получить набор возможностей. Код ошибки: %2.</translation>
    </message>
    <message>
        <source>Default.</source>
        <translation>По умолчанию.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Параметры изменены. Сохранить?</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>Параметры CCD</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>Параметры видео</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Фильтр день/ночь</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Гамма-коррекция</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Цифровое шумоподавление</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Засветка</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Контраст:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Насыщенность:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Оттенок:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Резкость:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Усиление:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>Режим баланса белого:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>Усиление R:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>Усиление B:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Режим экспозиции:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Выдержка:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>мкс</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Режим диафрагмы:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Уровень автодиафрагмы:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>Режим WDR:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>Уровень WDR 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>Уровень WDR 2:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>Контраст WDR:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>Режим фильтра:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>День -&gt; Ночь:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Ночь -&gt; День:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Время фильтра:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Гамма-коррекция:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Уровень коррекции:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Шумоподавление:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>Уровень DNR:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>Пространств. DNR:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>Временной DNR:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Режим засветки:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Уровень засветки:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Частота сети:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Зеркало:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Цифровой зум:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Битые пиксели:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Локальный выход:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Построчное кодир.:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Смена режима:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Режим сцены:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>CCameraImport</name>
    <message>
        <source>Import Camera</source>
        <translation>Импорт камер</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Импорт выполнен!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Уже достигнуто максимальное число камер.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>В группе уже максимум камер.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Не удалось для каналов:</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>Камера01</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>История тревог</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Сбросить тревогу</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>CChartFrame</name>
    <message>
        <source>Zoom out</source>
        <translation>Отдалить</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Приблизить</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopupClass</name>
    <message>
        <source>CComplexCalendarTimePopup</source>
        <translation>Календарь и время</translation>
    </message>
    <message>
        <source>Quick select</source>
        <translation>Быстрый выбор</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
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
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Это остановит весь циклический просмотр. Продолжить?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Главный вид: живое видео и воспроизведение; операции с видео </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(например, захват изображения, запись, управление PTZ и т. д.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Вид э-карты: управление э-картами и точками, их отображение; операции с картой </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(например, приближение/отдаление карты, просмотр точек, отображение тревог и т. д.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Поиск событий: поиск и воспроизведение записей по событиям.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Воспроизведение: поиск и воспроизведение удалённых записей.</translation>
    </message>
    <message>
        <source>TV Wall View: Configure and operate TV wall.</source>
        <translation>Видеостена: настройка видеостены и управление ею.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Импорт камер: добавление, изменение и удаление групп; импорт/экспорт камер.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Поиск в локальном журнале: поиск, просмотр и резервное копирование локальных журналов (тревоги, операции, система).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>Пользователи: добавление, изменение и удаление пользователей.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Назначение прав каждому пользователю.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Управление DVR: добавление, изменение и удаление кодирующих устройств; настройка параметров </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(например, сеть, тревожные входы/выходы, HDD и т. д.) добавленного устройства.</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>Управление NVR: добавление, изменение и удаление серверов хранения; настройка параметров </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(например, расписание записи, сеть, HDD и т. д.) добавленного сервера хранения.</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>Сервер потокового вещания: добавление, изменение и удаление серверов; настройка параметров </translation>
    </message>
    <message>
        <source>(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.</source>
        <translation>(например, порт RTSP, верхняя/нижняя граница портов и т. д.) добавленного сервера.</translation>
    </message>
    <message>
        <source>Hardware Decoder: Add, modify and delete the decoder; configure parameters </source>
        <translation>Аппаратный декодер: добавление, изменение и удаление декодеров; настройка параметров </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, exception, etc.) of the added decoder.</source>
        <translation>(например, сеть, тревожные входы/выходы, сбои и т. д.) добавленного декодера.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Настройка камеры: параметры камеры </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(например, качество изображения, расписание записи, детекция движения и т. д.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Настройка общих параметров </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(например, путь сохранения файлов, звук тревоги, e-mail и т. д.).</translation>
    </message>
    <message>
        <source>Screen Management: Add, modify and delete the screen; configure parameters</source>
        <translation>Экраны: добавление, изменение и удаление экранов; настройка параметров</translation>
    </message>
    <message>
        <source>(e.g. the rows or cols of the screen, etc.).</source>
        <translation>(например, число строк и столбцов экрана и т. д.).</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Быстрая инициализация</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Инициализация на переднем плане</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Фоновая инициализация</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Не инициализирован</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>Не удалось создать массив!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Массив создан.</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Создать массив</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>CCreateArrayDlg</source>
        <translation>Создание массива</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Имя массива:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Тип массива:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Тип инициализации:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Физический диск:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Ёмкость массива (ГБ):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Быстрая инициализация</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Инициализация на переднем плане</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Фоновая инициализация</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Ёмкость (ГБ)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Выделено</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Не выделено</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>Ёмкость не может быть пустой.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>Не удалось создать виртуальный диск!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>Виртуальный диск создан.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Удалить виртуальный диск</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>При удалении виртуального диска все его данные будут потеряны. Продолжить?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Не удалось удалить виртуальный диск!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Виртуальный диск удалён.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Не удалось получить сведения о выделении ёмкости массива!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Не удалось получить сведения о виртуальном диске!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Создать виртуальный диск</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Виртуальный диск</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>CCreateVirtualDiskDlg</source>
        <translation>Создание виртуального диска</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Имя массива:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Имя вирт. диска:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Ёмкость (ГБ):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Тип инициализации:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Не удалось экспортировать базу данных: нет доступа к файлу. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Не удалось экспортировать базу данных: нет доступа к папке. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Не удалось экспортировать базу данных: файл базы данных не существует. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Не удалось экспортировать базу данных: файлы базы данных недоступны. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Не удалось экспортировать базу данных: ошибка сжатия файлов базы данных. Код ошибки: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>No imported database. </source>
        <translation>Нет импортированной базы данных. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Неверные параметры: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>Не удалось импортировать базу данных: ошибка сжатия файлов базы данных. Код ошибки: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Нераспознанная база данных: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Нет файлов для импорта.</translation>
    </message>
</context>
<context>
    <name>CDDNSSettings</name>
    <message>
        <source>IP Server</source>
        <translation>IP-сервер</translation>
    </message>
    <message>
        <source>Dyndns</source>
        <translation>Dyndns</translation>
    </message>
    <message>
        <source>PeanutHull</source>
        <translation>PeanutHull</translation>
    </message>
    <message>
        <source>No-IP</source>
        <translation>No-IP</translation>
    </message>
    <message>
        <source>TavirnDDNS</source>
        <translation>TavirnDDNS</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Подтверждение пароля:</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Server address cannot be empty.</source>
        <translation>Адрес сервера не может быть пустым.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес сервера не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Имя сервера не может быть пустым.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Имя сервера не может содержать символ (&apos;).</translation>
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
        <source>The password you typed do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
    <message>
        <source>Domain name cannot be empty.</source>
        <translation>Доменное имя не может быть пустым.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Доменное имя не может содержать символ (&apos;).</translation>
    </message>
</context>
<context>
    <name>CDSTSettings</name>
    <message>
        <source>%1m</source>
        <translation>%1 мин</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>Подождите</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>Порт устройства: от 0 до 65535.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>Настройка параметров банкомата.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Анализ пакетов</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Анализ данных транзакций</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Канал активации</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-камера </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Настройка параметров каналов устройства </translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(например, вкл./откл. аналоговой камеры, добавление/изменение/удаление IP-камеры и т. д.).</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Откл.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Достигнуто максимальное число каналов.</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>Параметры IP-камеры</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Удалить канал?</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>Канал не в сети.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>Сетевые параметры IP-камеры</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>Пароль IP-камеры</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Управление своими протоколами</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Ошибка сохранения! Ошибочный параметр:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>Пароль IP-камер </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>Сеть IP-камер </translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>Нет права на поиск файлов.</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Сведения об устройстве, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Настройка общих параметров устройства </translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>Режим PTZ</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Режим тревожного блока</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Неисправность HDD</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Обрыв сети</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Несанкционированный доступ</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Тревога PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Беспроводная тревога</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Экстренная тревога</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Не удалось прочитать параметры.</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Настройки сохранены. Устройство перезагружается...</translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation>Отправка: %1 кбит/с</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>Приём: %1 кбит/с</translation>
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
        <source>Local</source>
        <translation>Локальный</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Не в сети</translation>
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
        <source>Configure alarm input/output parameters </source>
        <translation>Настройка параметров тревожных входов/выходов </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(например, реакции на тревогу, расписание охраны тревожных входов/выходов и т. д.).</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Реакции тревожного входа</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Сохраняются только 8 периодов в день.</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Беспроводная тревога %1</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>Реакции на тревогу PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Реакции на беспроводную тревогу</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Реакции на экстренную тревогу</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Тревога | Движение</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Тревога &amp; движение</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>Непрерывный захват</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>Тревога PIR</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Поиск и просмотр записей устройства.</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>Можно выбрать не более 20 файлов.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Выберите хотя бы один файл.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>Можно выбрать не более 50 файлов.</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>Нет файлов журнала для копирования.</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>Файлы не найдены.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Ошибка поиска удалённых снимков!</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Не размечен</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Состояние SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Несовместим</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Сон</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Норма, расширяемый</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>HDD не найден </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Спящий режим</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Ошибка спящего режима</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Форматирование HDD </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Чтение-запись</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Резервный диск</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>ESATA</source>
        <translation>eSATA</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>iSCSI</source>
        <translation>iSCSI</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Виртуальный диск</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>№ HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Ёмкость (МБ)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Свободно (МБ)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>№ группы HDD</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Настройка параметров HDD.</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>Настройки сетевых дисков</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>Настройки групп HDD</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>Настройки пропуска кадров</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Не удалось получить сведения о RAID-адаптере!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>Настройки массивов</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>Переход к настройке массивов сбросит параметры HDD. Продолжить?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>Настройки квот</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>Использование eSATA и miniSAS</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>Атрибуты HDD</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Атрибут группы HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Квота</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Пропуск кадров</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>Переключение RAID</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>Переключение RAID вступит в силу после перезагрузки устройства, окно настройки закроется. Продолжить?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>Не удалось сохранить сведения о RAID!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Не удалось удалить недействительные диски.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Недействительные диски удалены.</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Форматировать выбранный HDD?</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>HDD отформатирован. Изменения вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Поиск и просмотр журналов.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Запись...</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Не удалось открыть файл!</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Резервная копия создана.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Выберите хотя бы один диск.</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Копия журнала</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Файлы настроек</translation>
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
        <source>Update file path cannot be empty.</source>
        <translation>Путь к файлу обновления не может быть пустым.</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>Слишком длинный путь к файлу.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Ошибка обновления!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Обновление выполнено. Оно вступит в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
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
        <source>The file is not firmware for this device; it keeps the firmware it runs.</source>
        <translation>Файл не является прошивкой этого устройства; текущая прошивка сохранена.</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Ошибка приёма данных от устройства или другая неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Язык файла обновления не совпадает.</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Вход...</translation>
    </message>
    <message>
        <source>The device is restarting. Try again once it is back.</source>
        <translation>Устройство перезагружается. Повторите, когда оно снова будет доступно.</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>Настройка пульта ДУ</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Перезагрузить устройство?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>Нет права на перезагрузку устройства.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Ошибка перезагрузки.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Сброс устройства</translation>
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
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Заводские настройки восстановлены. Для применения всех изменений нужна перезагрузка. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Импорт файла настроек устройства</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Не удалось импортировать файл настроек устройства!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Импорт...</translation>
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
        <source>Export Remote Config File</source>
        <translation>Экспорт файла настроек устройства</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Не удалось экспортировать файл настроек устройства!</translation>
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
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Порт устройства: от 2000 до 65535.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>MTU: от 500 до 9676.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>Порт HTTP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>Порт RTSP: от 1024 до 65535 или 554.</translation>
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
        <source>NTP Settings</source>
        <translation>Настройки NTP</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Настройки e-mail</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>Настройки FTP</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>Настройки SNMP</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>Настройки UPnP</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>Настройки PPPoE</translation>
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
        <source>Wi-Fi Settings</source>
        <translation>Настройки Wi-Fi</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Настройки Bonjour</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>Настройки QoS</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>Настройки SOCKS</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>Настройки HTTPS</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Ошибка сохранения. Причина: неверный ID пользователя.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>Ошибка сохранения. Причина: нет права.</translation>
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
        <source>Default gateway cannot be empty.</source>
        <translation>Шлюз по умолчанию не может быть пустым.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Неверный шлюз по умолчанию.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>№ устройства: от 1 до 255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>Порт устройства: от 2000 до 65535.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>Неверный адрес многоадресной рассылки.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>Порт HTTP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>Порт RTSP: 554 или от 1024 до 65535.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>Месяцы начала и окончания летнего времени совпадают. Операция не выполнена.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Общие </translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>Параметры масштабирования</translation>
    </message>
    <message>
        <source>Synchronous </source>
        <translation>Синхронно </translation>
    </message>
    <message>
        <source>Menu Output Mode </source>
        <translation>Режим вывода меню </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Каналы </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Свои протоколы</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>IP PoE</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Сеть </translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>Bonjour</source>
        <translation>Bonjour</translation>
    </message>
    <message>
        <source>Qos</source>
        <translation>QoS</translation>
    </message>
    <message>
        <source>SOCKS</source>
        <translation>SOCKS</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>NTP </source>
        <translation>NTP </translation>
    </message>
    <message>
        <source>DST </source>
        <translation>Летнее время </translation>
    </message>
    <message>
        <source>Email </source>
        <translation>E-mail </translation>
    </message>
    <message>
        <source>FTP </source>
        <translation>FTP </translation>
    </message>
    <message>
        <source>SNMP </source>
        <translation>SNMP </translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>HDD Draw Frame</source>
        <translation>Пропуск кадров HDD</translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Wi-Fi </source>
        <translation>Wi-Fi </translation>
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
        <source>Other Alarm</source>
        <translation>Другая тревога</translation>
    </message>
    <message>
        <source>User </source>
        <translation>Пользователи </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>HDD </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>Настройка eSATA/miniSAS </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>Режим хранения </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Группа HDD </translation>
    </message>
    <message>
        <source>Quota </source>
        <translation>Квота </translation>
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
        <source>Holiday </source>
        <translation>Праздники </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Нулевой канал</translation>
    </message>
    <message>
        <source>ATM </source>
        <translation>Банкомат </translation>
    </message>
    <message>
        <source>Scaling parameters, device does not support</source>
        <translation>Параметры масштабирования: устройство не поддерживает</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Сохранено. Параметры вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Параметры вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>Устройство обновляется, подождите.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>Выйти без сохранения изменений?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Сохранить изменённые настройки?</translation>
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
        <source>User Privilege</source>
        <translation>Права пользователя</translation>
    </message>
    <message>
        <source>User Name</source>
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
        <source>Add, modify and delete the user.</source>
        <translation>Добавление, изменение и удаление пользователей.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Назначение прав каждому пользователю.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Удалить этого пользователя?</translation>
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
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Тревожный выход</translation>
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
        <source>Wireless Alarm Starts</source>
        <translation>Начало беспроводной тревоги</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Конец беспроводной тревоги</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Начало тревоги PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Конец тревоги PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Начало экстренной тревоги</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Конец экстренной тревоги</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>Начало интеллектуальной тревоги</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>Конец интеллектуальной тревоги</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Начало тревоги IP-канала</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Конец тревоги IP-канала</translation>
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
        <source>DCD Lost</source>
        <translation>Потеря DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Конфликт IP-адресов</translation>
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
        <source>Input/recording resolution mismatch</source>
        <translation>Несоответствие разрешения входа и записи</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Ошибка захвата</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Несоответствие стандарта видеовыхода</translation>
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
        <source>Local Set Auto-Rebuild</source>
        <translation>Локальная настройка автоперестроения</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Локальная настройка резервного диска</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Локальное создание массива</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Локальное удаление массива</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Локальный перенос массива</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Локальное перестроение массива</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Локальная быстрая настройка</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Локальное создание виртуального диска</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Локальное удаление виртуального диска</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Локальное восстановление виртуального диска</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Локальное расширение виртуального диска</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Локальное обновление RAID-адаптера</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Локальная операция: сброс пароля</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Локальная операция: экспорт изображения</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Локальная операция: начало захвата</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Локальная операция: конец захвата</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Локальная операция: работа с метками</translation>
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
        <source>Remote Set Auto-Rebuild</source>
        <translation>Удалённая настройка автоперестроения</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Удалённая настройка резервного диска</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Удалённое создание массива</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Удалённое удаление массива</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Удалённый перенос массива</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Удалённое перестроение массива</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Удалённая быстрая настройка</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Удалённое создание виртуального диска</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Удалённое удаление виртуального диска</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Удалённое восстановление виртуального диска</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Удалённое расширение виртуального диска</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Удалённое обновление RAID-адаптера</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Удалённая операция: экспорт изображения</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Удалённая операция: начало захвата</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Удалённая операция: конец захвата</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Удалённая операция: работа с метками</translation>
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
        <source>Start Capture</source>
        <translation>Начать захват</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Остановить захват</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Удаление устаревших изображений</translation>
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
        <source>Video Signal Exception</source>
        <translation>Сбой видеосигнала</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Сбой записи | захвата</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Сбой массива</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Настройка реакций на каждый тип сбоя устройства.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>Основной CVBS</translation>
    </message>
    <message>
        <source>HDMI</source>
        <translation>HDMI</translation>
    </message>
    <message>
        <source>HDMI/VGA</source>
        <translation>HDMI/VGA</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>№ устройства: от 1 до 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(например, имя устройства, номер устройства и т. д.).</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Форматировать HDD</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Ошибка форматирования HDD!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Форматирование завершено</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>HDD отформатирован.</translation>
    </message>
    <message>
        <source>HDD formatting failed!</source>
        <translation>Ошибка форматирования HDD!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Нет права на форматирование HDD.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Жёсткий диск </translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>Настройки праздников.</translation>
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
        <source>30m</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60 мин</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90 мин</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120 мин</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Настройка прочих параметров. </translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Разблокирован</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>Ошибка поиска удалённых файлов!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Файлы не найдены!</translation>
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
        <source>No query log privilege.</source>
        <translation>Нет права на поиск в журнале.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Журналы не найдены!</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>Использование сетевых ресурсов.</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Мбит/с</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>включая тип устройства, число каналов, число HDD и т. д.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>агрегация:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Все кадры</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>Без переключения</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 с</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 с</translation>
    </message>
    <message>
        <source>120s</source>
        <translation>120 с</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300 с</translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>Настройки нулевого канала.</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Настройки цикла каналов</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Нет права на удалённую настройку.</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Параметры устройства</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel the upgrade? The device keeps the firmware it runs.</source>
        <translation>Отменить обновление? Устройство сохранит текущую прошивку.</translation>
    </message>
    <message>
        <source>Upgrade cancelled.</source>
        <translation>Обновление отменено.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>CDeviceLogBackup</source>
        <translation>Копия журнала устройства</translation>
    </message>
    <message>
        <source>Disk List:</source>
        <translation>Список дисков:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Свободно: 1000 МБ</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Ход:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Не удалось получить сведения о дисках для копирования!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Сбой резервного копирования файлов!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Недостаточно места, операция не может быть продолжена.</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>Устройство для копирования не существует</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>На устройстве нет журнала</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Не удалось скопировать файлы!</translation>
    </message>
</context>
<context>
    <name>CDeviceLoginJob</name>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Вход...</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Ошибка добавления!</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Добавить DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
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
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>На этом устройстве идёт просмотр или воспроизведение канала. Удалить?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Удалить выбранное устройство?</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Параметры устройства</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Не удалось подключиться к устройству.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Достигнуто максимальное число групп.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Не удалось создать группу!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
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
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Устройства в сети</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Состояние охраны</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Охрана устройств</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Декодер</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>На охране</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Снято с охраны</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Не удалось получить сведения об устройстве.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Общая ёмкость дисков (ГБ):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Всего свободно (ГБ):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Не удалось получить сведения о ёмкости дисков.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>агрегация:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2:</translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation>Отправка: %1 кбит/с</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>Приём: %1 кбит/с</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>IP Camera </source>
        <translation>IP-камера </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>Макс. объём записей &amp; снимков всех каналов превышает общую ёмкость HDD.</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>CDiskQuotaCfg</source>
        <translation>Квота диска</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Канал:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>Всего места:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>Квота записей:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Квота снимков:</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Локальные снимки</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Выберите изображение.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>Размер файлов должен быть меньше 5 МБ.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Удалить выбранные файлы?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Не удалось удалить файл!</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Размер (КБ):</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Создан:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Некоторые файлы уже существуют. Заменить их?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Запись...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Файлы изображений</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Видеофайлы</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save as succeeded.</source>
        <translation>Файл сохранён.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Файлы:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Ошибка сохранения файла!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Удалить файл</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>Локальные фрагменты</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>Размер файлов должен быть меньше 5 МБ.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>фрагмент</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Удалить выбранные файлы?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Не удалось удалить файл!</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>Размер (МБ):</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Связанная камера</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Имя точки</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Цвет точки</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>Имя точки:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Связанная камера:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Цвет точки:</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Сведения о карте</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Открыть файл изображения</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Путь к файлу не может быть пустым.</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>Слишком длинный путь к файлу.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Этот файл не существует.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Не удалось загрузить файл карты.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Связанная карта</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Имя зоны</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Цвет зоны</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>Имя зоны:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Связанная карта:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Цвет зоны:</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>Имя карты:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Путь к карте:</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Переговоры</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровой зум</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Звук</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Переподключено.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Не удалось получить поток, переподключение.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Сбой переговоров.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Несколько ключевых слов разделяйте пробелами.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Поиск точки...</translation>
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
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map. Are you sure you want to delete this map?</source>
        <translation>Точки и зоны этой карты будут удалены. Удалить эту карту?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Нет камер.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Добавить точку</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Нет камер, или все камеры уже связаны с точками.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Изменить точку</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Удалить эту точку?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Нет карт.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Добавить зону</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Нет карт, или все карты уже связаны с зонами.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Изменить зону</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Удалить зоны?</translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>Электронная карта</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Приблизить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Отдалить</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Добавить карту</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Файл карты не найден.</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Вид карты</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Правка карты</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Изменить э-карту</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Убрать э-карту</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Добавить камеру</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Изменить камеру</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Убрать камеру</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Добавить зону</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Изменить зону</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Убрать зону</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>К родительской карте</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Сбросить тревогу</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>Ошибка проверки e-mail! Проверьте настройки и состояние сети.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Тип пользователя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>Порт SMTP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Отправитель</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Получатель01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Получатель02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Получатель03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Настройки e-mail</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Имя пользователя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>Диапазон не может быть пустым.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>Порт: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>Сбой сети.</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Имя пользователя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Недопустимый адрес.</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Синхронизировать время</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Устройство </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> — время синхронизировано.</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> — ошибка синхронизации времени.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackControl</name>
    <message>
        <source>All channels are not available.</source>
        <translation>Нет доступных каналов.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Ни у одного канала нет права на удалённое воспроизведение.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Начать удалённое воспроизведение</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Не удалось начать удалённое воспроизведение!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Остановить удалённое воспроизведение</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Вкл. звук</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Сменить канал</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Выбрать канал</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет права на удалённое скачивание.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Нет права на удалённый снимок.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Удалённый захват</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Не удалось сделать снимок.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Нет права на удалённую запись.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>не удалось начать запись.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Не удалось включить звук.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Канал_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выкл. звук</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Воспроизведение завершено.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Сбой сети при воспроизведении по запросу, воспроизведение прервано.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Синхронизация</translation>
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
        <source>get stream timeout.</source>
        <translation>тайм-аут получения потока.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Остановить воспроизведение?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Нулевой канал не поддерживает эту функцию.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Остановить воспроизведение и продолжить?</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Поиск удалённых записей</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Файлы не найдены.</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>Motion Detection</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>Вх/вых:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Конец:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспр.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Single Frame Forward</source>
        <translation>Покадрово вперёд</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>Загрузка файлов</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Выберите файл для скачивания.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет права на удалённое скачивание.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Не удалось начать удалённое скачивание!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Начать скачивание удалённых файлов</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Остановить скачивание удалённых файлов</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Ручная остановка</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Скачивание завершено.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Сбой скачивания</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Скачивание завершено</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>CExportPicture</source>
        <translation>Экспорт изображений</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Путь к файлу:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Размер выбранных файлов:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Ход:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Путь к файлу не может быть пустым.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Ход (%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Экспорт изображений: успешно (%1), ошибок (%2)</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>Порт FTP: от 0 до 65535.</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>Сервер FTP не может быть пустым.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>Имя пользователя содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Пароль содержит символ (&apos;).</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>Порт FTP: от 0 до 65535.</translation>
    </message>
</context>
<context>
    <name>CFieldBinding</name>
    <message>
        <source>unchanged</source>
        <translation>без изменений</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Очистить текст</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Такое имя группы уже существует.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Запуск мастера</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Guide</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Welcome to the Vexmira monitoring camera add Wizard</source>
        <translation>Мастер добавления камер видеонаблюдения Vexmira</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vexmira needed to run the monitoring camera are added, to ensure the normal operation of.</source>
        <translation>Этот мастер поможет добавить в Vexmira камеры видеонаблюдения, необходимые для нормальной работы.</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Камера добавлена!</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>CHDDDrawFrame</source>
        <translation>Пропуск кадров HDD</translation>
    </message>
    <message>
        <source>Ordinary Record:</source>
        <translation>Обычная запись:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Запись с пропуском кадров:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Снимки:</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Группа HDD </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-камера </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>HTTPS Settings</source>
        <translation>Настройки HTTPS</translation>
    </message>
    <message>
        <source>Enable HTTPS</source>
        <translation>Включить HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Порт HTTPS:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Самоподп. сертификат</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Самоподп. сертификат:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Имя субъекта:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Запрос сертификата</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Запрос сертификата:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Подписанный сертификат:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>Порт: от 0 до 65535.</translation>
    </message>
    <message>
        <source>Signed Certificate</source>
        <translation>Подписанный сертификат</translation>
    </message>
    <message>
        <source>Certificate (*.pem *.crt *.cer *.der)</source>
        <translation>Сертификат (*.pem *.crt *.cer *.der)</translation>
    </message>
    <message>
        <source>No signed certificate is installed.</source>
        <translation>Подписанный сертификат не установлен.</translation>
    </message>
    <message>
        <source>Installed: %1</source>
        <translation>Установлен: %1</translation>
    </message>
    <message>
        <source>Choose the signed certificate file first.</source>
        <translation>Сначала выберите файл подписанного сертификата.</translation>
    </message>
    <message>
        <source>The certificate file cannot be read.</source>
        <translation>Не удаётся прочитать файл сертификата.</translation>
    </message>
    <message>
        <source>The file is not a certificate.</source>
        <translation>Файл не является сертификатом.</translation>
    </message>
    <message>
        <source>Failed to install the certificate.</source>
        <translation>Не удалось установить сертификат.</translation>
    </message>
    <message>
        <source>The certificate is installed.</source>
        <translation>Сертификат установлен.</translation>
    </message>
    <message>
        <source>Failed to read the certificate.</source>
        <translation>Не удалось прочитать сертификат.</translation>
    </message>
    <message>
        <source>Certificate (*.pem)</source>
        <translation>Сертификат (*.pem)</translation>
    </message>
    <message>
        <source>Failed to save the certificate.</source>
        <translation>Не удалось сохранить сертификат.</translation>
    </message>
    <message>
        <source>The certificate is saved.</source>
        <translation>Сертификат сохранён.</translation>
    </message>
    <message>
        <source>Subject name cannot be empty.</source>
        <translation>Имя субъекта не может быть пустым.</translation>
    </message>
    <message>
        <source>Subject name is too long.</source>
        <translation>Слишком длинное имя субъекта.</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Edit Holiday</source>
        <translation>Изменить праздник</translation>
    </message>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>Название праздника не может быть пустым.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>Название праздника не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>Слишком длинное название праздника.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source> First Week </source>
        <translation> Первая неделя </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> Вторая неделя </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> Третья неделя </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> Четвёртая неделя </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> Последняя неделя </translation>
    </message>
    <message>
        <source>month</source>
        <translation>месяц</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Название праздника</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Дата начала</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Дата окончания</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>Зона</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Перейти к карте</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Сбросить тревогу</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP не может быть пустым.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Порт не может быть пустым.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>Номер порта: от 2000 до 65535.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>CIPCCustomProtocol</source>
        <translation>Свой протокол</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Custom Protocol:</source>
        <translation>Свой протокол:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Имя протокола:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Параметры основного потока:</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Тип протокола:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Тип передачи:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Путь к ресурсу:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Параметры доп. потока:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Включить доп. поток</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Свой </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>RTP over RTSP</source>
        <translation>RTP over RTSP</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Свой протокол </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>Имя протокола не может быть пустым.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>Порт основного потока: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>Порт доп. потока: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Такое имя протокола уже существует.</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>IP-камера </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Доменное имя</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP-сервер</translation>
    </message>
    <message>
        <source>ZANDDNS</source>
        <translation>ZANDDNS</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation>Plug-and-Play</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>No free IP channel.</source>
        <translation>Нет свободного IP-канала.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Адрес не может быть пустым.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Доменное имя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Порт не может быть пустым.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Порт: от 1 до 65535.</translation>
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
        <source>Channel No. cannot be empty.</source>
        <translation>№ канала не может быть пустым.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>№ канала: от 1 до 64.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>Имя устройства и серийный номер не могут быть пустыми одновременно.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Имя устройства не может быть пустым.</translation>
    </message>
    <message>
        <source>No free IP device entry.</source>
        <translation>Нет свободной записи IP-устройства.</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>Старый пароль введён неверно.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Password cannot exceed 16 bytes.</source>
        <translation>Пароль не может превышать 16 байт.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
</context>
<context>
    <name>CIPC_ConfigClass</name>
    <message>
        <source>CIPC_Config</source>
        <translation>Настройка IP-камеры</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Net Parameter</source>
        <translation>Сетевые параметры</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Имя IP-канала:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
</context>
<context>
    <name>CIPC_PawwsordClass</name>
    <message>
        <source>CIPC_Pawwsord</source>
        <translation>Пароль IP-камеры</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>Пароль пользователя</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Имя IP-канала:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Старый пароль:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Подтверждение пароля:</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>Нет права на добавление групп.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Достигнуто максимальное число групп.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Не удалось создать группу!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Нет права на изменение групп.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Изменить группу</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Нет права на изменение потоков.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Изменить камеру</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Нет права на удаление потоков.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Эта камера в просмотре или воспроизведении. Удалить?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Нет права на удаление групп.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>В этой группе есть камеры в просмотре или воспроизведении. Удалить?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Нет права на работу с потоками.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>В этой группе есть камеры в просмотре или воспроизведении.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Не удалось переместить камеры!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>В группе уже максимум камер.</translation>
    </message>
    <message>
        <source>The failed camera(s) are:</source>
        <translation>Не удалось для камер:</translation>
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
        <source>Update Camera Name</source>
        <translation>Переименовать камеру</translation>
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
        <source>Update camera name failed!</source>
        <translation>Не удалось переименовать камеру!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Достигнуто максимальное число устройств.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Добавить DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>Выберите группу.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Выберите одну группу.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Нет права на добавление групп.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Выберите камеру.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Камеры этой группы в просмотре. Остановить?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>Выбранные каналы уже есть в группе.</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Для этой группы идёт циклический просмотр. Остановить?</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Не удалось подключиться к устройству.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Все каналы этого устройства уже есть в группе.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Нет права на изменение устройств.</translation>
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
        <source>No remove device privilege.</source>
        <translation>Нет права на удаление устройств.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>На этом устройстве идёт просмотр или воспроизведение канала. Удалить?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Удалить выбранное устройство?</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>Импорт потоков</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Выбор устройства</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Импорт выбранного</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Импорт всего</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
</context>
<context>
    <name>CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Клавиатура сейчас в режиме переключения окон.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Клавиатура сейчас в режиме управления PTZ.</translation>
    </message>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>Джойстик сейчас в режиме переключения окон.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>Джойстик сейчас в режиме управления PTZ.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Время метки:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Имя метки:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Имя метки не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Тип журнала:</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidget</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Время операции</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Имя сервера</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Дейст.</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Поиск в журнале возможен только в пределах одного месяца.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Поиск в локальном журнале</translation>
    </message>
    <message>
        <source>Only the first 100000 entries are shown. Narrow the search.</source>
        <translation>Показаны только первые 100000 записей. Уточните поиск.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Нет журнала для копирования.</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Копия локального журнала</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Запись...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Резервная копия создана.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Не удалось открыть файл!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> не существует.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>CLocalLogWidget</source>
        <translation>Локальный журнал</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Тип журнала:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Подтип:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Окончание:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Разделяйте ключевые слова пробелами.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>Копия журнала</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Выбор файла копии журнала</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Путь к файлу не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Тревога датчика</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Тревога: HDD заполнен</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Тревога: потеря видео</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Тревога: детекция движения</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Тревога: HDD не отформатирован</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Тревога: ошибка чтения/записи HDD</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Тревога: саботаж видео</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Тревога: несоответствие видеостандарта</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Тревога: несанкционированный доступ</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Тревога: ошибка видеосигнала</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Тревога: ошибка записи</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>Тревога: несоответствие разрешения входа и записи</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>Тревога: пересечение зоны</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>Тревога: вход в зону</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>Тревога: выход из зоны</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>Тревога: вторжение</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>Тревога: праздношатание</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>Тревога: оставленный предмет</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>Тревога: парковка</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>Тревога: быстрое движение</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>Тревога: скопление людей</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Управление устройствами</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Управление группами</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Сетевой просмотр</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Переговоры</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Настройка параметров каналов</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Снимок просмотра</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Локальное воспроизведение</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Копирование локальных файлов</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Настройка параметров устройства</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Поиск в журнале</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Копия журнала</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Управление э-картами</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Настройка локальных параметров</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Охрана устройств</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Вход пользователя</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Выход пользователя</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Разблокировать</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Журнал тревог</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Журнал операций</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Системный журнал</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Stopping...</source>
        <translation>Остановка...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Это остановит просмотр. Продолжить?</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Остановить цикл</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Запустить цикл</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Это остановит цикл текущей группы. Продолжить?</translation>
    </message>
    <message>
        <source>This group is cycle previewing. Are you sure to stop?</source>
        <translation>Для этой группы идёт циклический просмотр. Остановить?</translation>
    </message>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Не удалось начать переговоры.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Не удалось получить состояние потока.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Время синхронизировано.</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Ошибка поиска!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Сначала остановите скачивание меток.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Нет права на e-mail.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Настроить e-mail?</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>Начать просмотр</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Запустить цикл</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (до 5 МБ)</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>No close software privilege.</source>
        <translation>Нет права на закрытие программы.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Локальные фрагменты</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Снимки</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Начать переговоры</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Состояние камеры</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Синхронизировать время</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Доп. поток</translation>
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
        <source>All Main Stream</source>
        <translation>Все: основной поток</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Все: доп. поток</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Завершить переговоры</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Сохранено. Вступит в силу после переподключения.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Настроено, вступит в силу после переподключения.</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) skipped without the permission.</source>
        <translation>
            <numerusform>%n камера пропущена: нет права.</numerusform>
            <numerusform>%n камеры пропущены: нет права.</numerusform>
            <numerusform>%n камер пропущено: нет права.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Начать воспроизведение</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Остановить воспроизведение</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>Не удалось перенести массив!</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Перенести массив</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>CMigrateArrayDlg</source>
        <translation>Перенос массива</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Имя массива:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Тип массива:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Диск массива:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Физический диск:</translation>
    </message>
</context>
<context>
    <name>CNFSSettings</name>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>IP SAN</source>
        <translation>IP SAN</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Введите путь к файлу.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>Такой NFS уже существует.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Введите IP-адрес</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>Путь к файлу не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>Поддерживается только 1 IP SAN.</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00) Эниветок, Кваджалейн</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) о. Мидуэй, Самоа</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) Гавайи</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) Аляска</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) Тихоокеанское время (США и Канада), Тихуана</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Горное время (США и Канада), Аризона</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Центральное время (США и Канада), Мехико</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Quito</source>
        <translation>(GMT-05:00) Восточное время (США и Канада), Богота, Лима, Кито</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) Каракас</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) Атлантическое время (Канада), Каракас, Ла-Пас</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) Ньюфаундленд</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) Бразилиа, Буэнос-Айрес, Джорджтаун, Фолклендские о-ва</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Среднеатлантическое время, о. Вознесения, о. Св. Елены</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Азорские о-ва, о-ва Зелёного Мыса</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Дублин, Эдинбург, Лондон</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Касабланка, Монровия, Лиссабон</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Амстердам, Берлин, Брюссель, Мадрид, Париж, Рим</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Каир, Хельсинки, Калининград, ЮАР</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Багдад, Эр-Рияд, Москва, Найроби</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Тегеран</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Абу-Даби, Баку, Маскат, Тбилиси</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) Кабул</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) Екатеринбург, Исламабад, Карачи, Ташкент</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) Мадрас, Бомбей, Нью-Дели</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) Катманду</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) Алматы, Коломбо, Дакка, Новосибирск</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) Рангун</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) Бангкок, Ханой, Джакарта</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) Пекин, Гонконг, Перт, Сингапур, Тайбэй</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Осака, Саппоро, Сеул, Токио, Якутск</translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Adelaide</source>
        <translation>(GMT+09:30) Дарвин, Артелеку</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00) Канберра, Гуам, Мельбурн, Сидней, Владивосток</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00) Магадан, Новая Каледония, Соломоновы о-ва</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Окленд, Веллингтон, Фиджи, Маршалловы о-ва</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Нукуалофа</translation>
    </message>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>Порт NTP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>Интервал синхронизации NTP: от 1 до 10080.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Имя сервера не может быть пустым.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Имя сервера не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Порт не может быть пустым.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Порт: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>Интервал не может быть пустым.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>Интервал синхронизации: от 1 до 10080.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Достигнуто максимальное число цифровых каналов.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>Сведения о канале</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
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
        <source>Configure channel parameters of a device </source>
        <translation>Настройка параметров каналов устройства </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(например, добавление/удаление IP-камеры и т. д.).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Настройка расписания записи.</translation>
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
        <source>Add, modify and delete the user.</source>
        <translation>Добавление, изменение и удаление пользователей.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Назначение прав каждому пользователю.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Настройка параметров HDD.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Настройка реакций на каждый тип сбоя устройства.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Поиск записей устройства.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Поиск и просмотр журналов.</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Не удалось прочитать параметры.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IP-камера </translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Достигнуто максимальное число цифровых каналов.</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Добавить каналы</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IP-камера</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP-камера</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Удалить канал?</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Имя группы:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> Имя камеры:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>Группы с этой камерой не найдены.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>Группы с этой камерой:</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Обрыв сети</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Несанкционированный доступ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Разблокирован</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>Ошибка поиска удалённых файлов!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Файлы не найдены!</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>Нет права на поиск файлов.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>№ устройства: от 1 до 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Не размечен</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Состояние SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Несовместим</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Сон</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальный</translation>
    </message>
    <message>
        <source>ESATA</source>
        <translation>eSATA</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>iSCSI</source>
        <translation>iSCSI</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Выберите хотя бы один диск.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Форматировать HDD</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Ошибка форматирования HDD!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Форматирование завершено</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Ошибка перезагрузки!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Нет права на форматирование HDD.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Жёсткий диск </translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Форматирование HDD </translation>
    </message>
    <message>
        <source>It won&apos;t delete the original data of your disk. Are you sure you want to format selected HDD?</source>
        <translation>Исходные данные диска не будут удалены. Форматировать выбранный HDD?</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>HDD отформатирован, требуется перезагрузка NVR. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>№ HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Ёмкость (МБ)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Свободно (МБ)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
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
        <source>No query log privilege.</source>
        <translation>Нет права на поиск в журнале.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Журналы не найдены!</translation>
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
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Порт устройства: от 2000 до 65535.</translation>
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
        <source>User Name</source>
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
        <source>User Parameters</source>
        <translation>Параметры пользователя</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Удалить этого пользователя?</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Ошибка сохранения. Причина: неверный ID пользователя.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Ошибка сохранения! Причина: нет права.</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>№ устройства: от 1 до 255.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>IP-адрес не может быть пустым.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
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
        <source>Default gateway cannot be empty.</source>
        <translation>Шлюз по умолчанию не может быть пустым.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>Неверный шлюз по умолчанию.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Сохранено. Параметры вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>Нет права на перезагрузку NVR.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Общие </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Каналы </translation>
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
        <source>User </source>
        <translation>Пользователи </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Сбой </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Ошибка сохранения! Ошибочный параметр:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Перезагрузить NVR?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>Сброс NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>Восстановить заводские настройки?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings!</source>
        <translation>Нет права на восстановление заводских настроек!</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>Не удалось восстановить заводские настройки!</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Заводские настройки восстановлены. Для применения всех изменений нужна перезагрузка. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Сохранить изменённые настройки?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Сохраняются только 8 периодов в день.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Копировать в</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Добавить NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Удалить выбранный NVR?</translation>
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
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Параметры NVR</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>Порт тревожного сервера: от 0 до 65535.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>Неверный адрес DNS-сервера 1.</translation>
    </message>
    <message>
        <source>DNS Server2 Address is not correct.</source>
        <translation>Неверный адрес DNS-сервера 2.</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>Неверный IP-адрес тревожного сервера.</translation>
    </message>
    <message>
        <source>DNS server1 address contain the following symbol (&apos;)!</source>
        <translation>Адрес DNS-сервера 1 содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>DNS server2 address contain the following symbol (&apos;)!</source>
        <translation>Адрес DNS-сервера 2 содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>IP-адрес тревожного сервера содержит символ (&apos;).</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>Неверный адрес DNS-сервера 2.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1 содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2 содержит символ (&apos;)!</translation>
    </message>
</context>
<context>
    <name>COnlineDeviceDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Устройство в сети</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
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
        <source>The password you typed do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Предустановка:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Время патруля:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Скорость патруля:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>CPTZControlWnd</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Маршрут</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Патруль</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>3D Positioning</source>
        <translation>3D-позиционирование</translation>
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
        <source>One-Touch Focus</source>
        <translation>Фокус одним касанием</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Инициализация объектива</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Ошибка фокусировки одним касанием.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Ошибка сброса объектива.</translation>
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
        <source>Preset </source>
        <translation>Предустановка </translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Маршрут</translation>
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
        <source>Call Patrol</source>
        <translation>Вызвать патруль</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Остановить патруль</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Изменить точку патруля</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Добавить предустановку</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Изменить предустановку</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Такое имя предустановки уже существует.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Не удалось удалить предустановку: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Предустановка удалена.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Остановите запись маршрута!</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Время патруля: от 1 до 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Скорость патруля: от 1 до 40.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Добавить точку патруля</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Время не может быть пустым.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>Скорость не может быть пустой.</translation>
    </message>
</context>
<context>
    <name>CPTZTarget</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>ошибка управления PTZ.</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>Позиция: от 0 до 255.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Число шестнадцатеричных цифр должно быть чётным, введите снова.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Введите допустимую шестнадцатеричную цифру.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Позиция не может быть пустой.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>CPacketSet</source>
        <translation>Настройка пакетов</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Packet Identification</source>
        <translation>Идентификация пакетов</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Начальный идентификатор:</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Stop Identifier:</source>
        <translation>Конечный идентификатор:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>Фильтр пакетов данных</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Текст фильтра:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Позиция:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Выбор папки</translation>
    </message>
</context>
<context>
    <name>CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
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
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>Просмотр изображений</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Задать область</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Вся область</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Очистить область</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Предыдущее событие</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Следующее событие</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Закрыть анализ</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Остановить воспроизведение?</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Не удалось включить синхронное воспроизведение!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Не удалось задать громкость!</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Карта не может быть пустой.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Выберите камеру для поиска.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Поиск удалённых записей</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Интеллектуальный поиск</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>ошибка входа.</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Имя метки</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Время метки</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Загрузка файлов</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет права на удалённое скачивание.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Сегмент</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Периоды пересекаются.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Не удалось начать удалённое скачивание!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Управление потоком задано во время скачивания.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Не удалось задать управление потоком.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Управление потоком задано.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Начать скачивание удалённых файлов</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Ручная остановка</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Остановить скачивание удалённых файлов</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Скачивание завершено.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Сбой скачивания.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Сбой скачивания</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Скачивание завершено</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Download By File</source>
        <translation>Скачать по файлу</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Скачать по времени</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Период 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Период 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Период 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Период 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Скачать метки</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Размер выбранных файлов:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Свободно на диске:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Управление потоком (кбит/с):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>диапазон от 0 до 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Имя метки</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Время метки</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Сначала остановите скачивание меток.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Удалить метку?</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTagClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>CPlaybackPaneSearch</name>
    <message>
        <source>Searching completed.</source>
        <translation>Поиск завершён.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Не удалось найти файлы для камер:</translation>
    </message>
    <message>
        <source>Search for label files failed.</source>
        <translation>Ошибка поиска файлов меток.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>нет интеллектуальных файлов.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Быстрая метка</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Своя метка</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>Закрыть метки</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>Query By Card No.</source>
        <translation>Поиск по № карты</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Тип файла:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Синхронно</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Синхр. воспроизведение</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Остановить все</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Play</source>
        <translation>Воспр.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Покадрово</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровой зум</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Управление метками</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Интеллектуальный поиск</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Вкл. звук</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Правка файлов меток</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Остановить удалённое воспроизведение</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Начать удалённое воспроизведение</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Воспроизведение завершено.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Сбой сети при воспроизведении по запросу, воспроизведение прервано.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Синхронизация</translation>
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
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Tag Control: this device does not support tags.</source>
        <translation>Управление метками: устройство не поддерживает метки.</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Сначала задайте область поиска.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Сначала остановите скачивание.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Добавить свою метку</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет права на удалённое скачивание.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Нет права на удалённый снимок.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Не удалось сделать снимок.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Нет права на удалённую запись.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>не удалось начать запись.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выкл. звук</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Быстрая метка</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Своя метка</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Скачать метки</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Начать переговоры</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровой зум</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Состояние камеры</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Остановить просмотр</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Переключить</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Вкл. звук</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспр.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Покадрово</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>коэффициент зума слежения</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Ошибка просмотра!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Начать переговоры</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зум</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Состояние камеры</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Синхронизировать время</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Вкл. звук</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Остановить просмотр</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>Начать интеллектуальный анализ</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспр.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Покадровое воспроизведение</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Быстрая метка</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Своя метка</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Скачать метки</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Нет права на просмотр.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>не удалось начать запись.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Время синхронизировано.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Не удалось включить звук.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Сбой переговоров.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Недостаточно свободного места на диске для записи.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Переподключено.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Не удалось получить поток, переподключение.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выкл. звук</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Завершить переговоры</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>не удалось начать 3D-позиционирование.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>Не удалось получить состояние анализа.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>Остановить интеллектуальный анализ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Воспроизведение завершено.</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Обычное воспроизведение</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Скачивание завершено!</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Нет права на удалённую запись.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Не удалось добавить метку!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Сначала остановите скачивание.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Добавить свою метку</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Загрузка файлов</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>Не удалось начать интеллектуальный анализ.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>Не удалось остановить интеллектуальный анализ</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>Не удалось получить коэффициент зума слежения.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>Не удалось получить коэффициент зума слежения </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>Не удалось задать коэффициент зума слежения</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>ошибка входа.</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Qos Settings</source>
        <translation>Настройки QoS</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>Включить QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP управления:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP тревог:</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>DSCP видео:</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>DSCP аудио:</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>DSCP: от 0 до 63.</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Выйти из программы?</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>№ HDD</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Ёмкость (ГБ)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Массив</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Свободно (ГБ)/ёмкость (ГБ)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Физический диск</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Резервный диск</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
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
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>Не удалось получить набор возможностей RAID! Код ошибки:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Не удалось получить сведения о физическом диске!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Не удалось получить сведения о массиве!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Не удалось получить сведения о виртуальном диске!</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Не удалось получить сведения о выделении ёмкости массива!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Снять резерв</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Сделать резервным</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Быстрая настройка</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Создать массив</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Не удалось снять с диска статус резервного!</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>Ошибка повторного сканирования RAID.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>Повторное сканирование RAID выполнено.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>Повторное сканирование RAID, не закрывайте окно...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>Устройство не поддерживает.</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Удалить массив</translation>
    </message>
    <message>
        <source>Deleting array &quot;%1&quot; will make all the data of the array lost, are you sure you want to continue?</source>
        <translation>При удалении массива «%1» все его данные будут потеряны. Продолжить?</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Массив удалён.</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>Не удалось удалить массив!</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Перестроить массив</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Перенести массив</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Создать виртуальный диск</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Не удалось извлечь диск.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>Диск извлечён.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>Извлечение диска, не закрывайте окно...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>Массив не существует.</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Виртуальный диск восстановлен.</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Не удалось восстановить виртуальный диск!</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Удалить виртуальный диск</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>При удалении виртуального диска все его данные будут потеряны. Продолжить?</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Виртуальный диск удалён.</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Не удалось удалить виртуальный диск!</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Не удалось получить сведения о RAID-адаптере!</translation>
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
        <source>Save RAID adapter information succeed.</source>
        <translation>Сведения о RAID-адаптере сохранены.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>Не удалось сохранить сведения о RAID-адаптере!</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Путь к файлу не может быть пустым.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Ошибка обновления!</translation>
    </message>
    <message>
        <source>Upgrading now...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Обновление выполнено, перезагрузите удалённое устройство.</translation>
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
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Ошибка перезагрузки!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Перезагрузка выполнена.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Виртуальный диск</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>CRaidConfigDlg</source>
        <translation>Настройка RAID</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Физический диск</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Пересканировать</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Быстрая настройка</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Создать массив</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Сделать резервным</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Массив</translation>
    </message>
    <message>
        <source>Unplug safely</source>
        <translation>Безопасно извлечь</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Перестроить</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Перенести</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>Создать ВД</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Виртуальный диск</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>RAID-адаптер</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>Сведения об адаптере</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Число интерфейсов:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Тип интерфейса:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Число массивов:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Число виртуальных дисков:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Тип RAID:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Поддержка переноса:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Поддержка расширения:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Автоперестроение</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Обновление адаптера</translation>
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
        <source>Progress:</source>
        <translation>Ход:</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>Не удалось перестроить массив!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Массив перестроен.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Перестроить массив</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>CRebuildArrayDlg</source>
        <translation>Перестроение массива</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Имя массива:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Тип массива:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Диск массива:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Физический диск:</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Тревога приближения</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Тревога | Движение</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Тревога выдачи наличных</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Тревога &amp; движение</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Тревога приёма наличных</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Ручная запись</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Интеллектуальная запись</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Тревога вибрации</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Тревога среды</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Интеллектуальная тревога</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>Запись PIR</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>Беспроводная запись</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Экстренная запись</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>Запись: движение | тревожный вход | PIR | беспроводная | экстренная</translation>
    </message>
</context>
<context>
    <name>CRemoteBackup</name>
    <message>
        <source>Space required for backup:</source>
        <translation>Требуется места для копии:</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Не удалось получить сведения о дисках для копирования!</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Сбой резервного копирования файлов!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>The files size is bigger than free space, are you sure you want to continue?</source>
        <translation>Размер файлов больше свободного места. Продолжить?</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Устройство не поддерживает эту функцию.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Недостаточно места, операция не может быть продолжена.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>Диск не найден.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>Идёт резервное копирование файлов.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Не удалось скопировать файлы!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>CRemoteControlSet</source>
        <translation>Настройка пульта ДУ</translation>
    </message>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>Охрана с пульта ДУ:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>Привязка пульта ДУ:</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>Задержка: от 0 до 300.</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Постановка на охрану с пульта</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Снятие с охраны с пульта</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>свой</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Привязка пульта ДУ</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Привязка беспроводного магнитоконтактного датчика</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>Задержка не указана.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>Не удалось поставить на охрану с пульта!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>Не удалось снять с охраны с пульта!</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>Поставлено на охрану с пульта.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>Снято с охраны с пульта.</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Ошибка привязки пульта ДУ!</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>Пульт ДУ привязан.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>Ошибка привязки беспроводного магнитоконтактного датчика!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>Беспроводной магнитоконтактный датчик привязан.</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Проигрыватель</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Не удалось начать удалённое воспроизведение!</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>скорость</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>время/время</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Имя метки</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Время метки</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Управление потоком (кбит/с):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Выберите файл для скачивания.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет права на удалённое скачивание.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Не удалось начать удалённое скачивание!</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Не удалось задать управление потоком.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Управление потоком задано.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Ручная остановка</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Сбой скачивания</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Скачивание завершено</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Local PTZ Control</source>
        <translation>Локальное управление PTZ</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Локальная ручная запись</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Локальное воспроизведение</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Локальная настройка параметров</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Локальный поиск в журнале</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Локальное расширенное управление</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Локальный просмотр параметров</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Локальное управление каналами</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Локальное копирование</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Локальное выключение/перезагрузка</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Удалённое управление PTZ</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Удалённая ручная запись</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Удалённое воспроизведение</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Удалённая настройка параметров</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Удалённый поиск в журнале</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Удалённое расширенное управление</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Удалённые переговоры</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Удалённый просмотр</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Удалённая отправка тревог</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Удалённое управление локальным выходом</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Удалённое управление послед. портом</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Удалённый резерв</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Удалённое управление каналами</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Удалённое выключение/перезагрузка</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>без изменений</translation>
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
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-камера </translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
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
        <source>This user name already exist.</source>
        <translation>Такое имя пользователя уже существует.</translation>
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
        <source>The password you typed do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>Неверный MAC-адрес.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Макс. битрейт: от 32 до 16384.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Ошибка сохранения.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Макс. битрейт: от 32 до 16384.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Настройка сервера потокового вещания</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Не удалось сохранить параметры пула портов!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>Интервал пула портов не может быть меньше 200.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>№ порта: от 554 до 65535.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Порт прослушивания не может совпадать с частным портом.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Сохранено. Вступит в силу после переподключения.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Ошибка удалённой настройки!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Достигнуто максимальное число серверов потокового вещания.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Добавить сервер потокового вещания</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Камера в просмотре через этот сервер потокового вещания.</translation>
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
        <source>Modify Stream Media Server</source>
        <translation>Изменить сервер потокового вещания</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Камеры в просмотре через сервер потокового вещания. Удалить?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Удалить выбранный сервер потокового вещания?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Убрать сервер потокового вещания</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Удалено. Вступит в силу после переподключения.</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>Серверы потокового вещания</translation>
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
        <source>Config</source>
        <translation>Настроить</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>Порт trap: от 1 до 65535.</translation>
    </message>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>Порт SNMP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>Без проверки</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>Без проверки авторизации</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Проверка авторизации</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>Сообщество чтения не может быть пустым.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>Сообщество чтения содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>Сообщество записи не может быть пустым.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>Сообщество записи содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>IP-адрес trap содержит символ (&apos;).</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>Имя пользователя (чтение-запись) не может быть пустым.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>Имя пользователя (чтение-запись) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>Ключ аутентификации (чтение-запись) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>Подтверждение ключа аутентификации (чтение-запись) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>Ключ шифрования (чтение-запись) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>Подтверждение ключа шифрования (чтение-запись) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>Имя пользователя (только чтение) не может быть пустым.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>Имя пользователя (только чтение) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>Ключ аутентификации (только чтение) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>Подтверждение ключа аутентификации (только чтение) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>Ключ шифрования (только чтение) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>Подтверждение ключа шифрования (только чтение) содержит символ (&apos;)!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
</context>
<context>
    <name>CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>%1 windows on a %2 x %2 grid</source>
        <translation>%1 окон, сетка %2 x %2</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>Не удалось назначить резервный диск!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>Резервный диск назначен.</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Сделать резервным</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>CSetSpareDlg</source>
        <translation>Назначение резервного диска</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Физический диск:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>Тип резервного диска:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Глобальный резерв</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>Интеллектуальное устройство</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>Настройка интеллектуального устройства</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>CSocksCfg</source>
        <translation>Настройки SOCKS</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>Включить SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>Версия SOCKS:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Адрес прокси:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Порт прокси:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Локальный адрес:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(локальные адреса разделяйте ;)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS версии 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS версии 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>Порт: от 1 до 65535.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Не удалось начать переговоры.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>Main Stream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Доп. поток</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Настройка сетевого подключения</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Ошибка сохранения!</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Сохранено. Вступит в силу после переподключения.</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>Настройка OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Настройка вывода текста</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Настройка зон приватности</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Ошибка сохранения! Камеры с ошибкой:</translation>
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
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>Адрес PTZ: от 0 до 255.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Настройка PTZ</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>OggVorbis</source>
        <translation>OggVorbis</translation>
    </message>
    <message>
        <source>G711_U</source>
        <translation>G711_U</translation>
    </message>
    <message>
        <source>G711_A</source>
        <translation>G711_A</translation>
    </message>
    <message>
        <source>G726</source>
        <translation>G726</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Данные доступа к камере заданы.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Не удалось задать данные доступа к камере.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Запись данных доступа к камере...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>Настройка качества</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation>Сохранено. Параметры вступят в силу после перезагрузки устройства.</translation>
    </message>
    <message>
        <source>mic in</source>
        <translation>микрофонный вход</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>линейный вход</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Настройки качества изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Настройки записи изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Настройки отображения изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Настройки движения изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Настройки саботажа изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Настройки потери видео изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Настройки PTZ изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Настройки подключения изменены. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>Не удалось инициализировать библиотеку интеллектуальной настройки.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Копировать в</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Управление NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Управление серверами потокового вещания</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Задать зону приватности</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Разместить OSD/имя/текст</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>ГГГГ-ММ-ДД</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>ММ-ДД-ГГГГ</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>ГГГГ ММ ДД</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>ММ ДД ГГГГ</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>ДД-ММ-ГГГГ</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>ДД ММ ГГГГ</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 часов</translation>
    </message>
    <message>
        <source>small</source>
        <translation>мелкий</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>средний</translation>
    </message>
    <message>
        <source>large</source>
        <translation>крупный</translation>
    </message>
    <message>
        <source>Transparent, Flash</source>
        <translation>прозрачный, мигающий</translation>
    </message>
    <message>
        <source>Transparent, not Flash</source>
        <translation>прозрачный, без мигания</translation>
    </message>
    <message>
        <source>Flash, not Transparent</source>
        <translation>мигающий, непрозрачный</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>непрозрачный, без мигания</translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(например, расписание охраны, реакции на тревогу, зона детекции и т. д.).</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Настройка параметров видео </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(например, яркость, оттенок, контраст, насыщенность и т. д.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Настройка качества изображения, разрешения и других параметров видео.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Настройка расписания записи.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Настройка параметров отображения: OSD, маска приватности и т. д.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Настройка детекции движения </translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Настройка детекции саботажа видео </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Настройка детекции потери видео </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(например, время охраны, реакции на тревогу и т. д.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Настройка параметров PTZ (например, скорость, протокол, адрес PTZ и т. д.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Настройка параметров подключения </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(например, протокол, тип потока, вкл./откл. сервера потокового вещания и т. д.).</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Настройка детекции движения</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Настройка детекции саботажа</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Настройка детекции потери видео</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP-камера</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Чувствительность (%1) </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Режим1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Режим2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Режим3</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Не удалось задать параметры камеры. </translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Изображение: яркость</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Изображение: контраст</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Изображение: насыщенность</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Изображение: оттенок</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Изображение: резкость</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Изображение: шумоподавление</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Сбой сети: %1 не удалось получить набор возможностей. Код ошибки: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Сбой сети: %1 не удалось получить значения возможностей.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>Параметры CCD</translation>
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
        <source>Camera is not added in NVR</source>
        <translation>Камера не добавлена в NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Неподдерживаемый тип записи.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Настройка записи</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Контраст:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Насыщенность:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Оттенок:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Резкость:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Шумоподавление:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Видео:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Сведения о камере:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Тип интерфейса:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Качество основного потока:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Основной поток (обычный):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Объём файлов в сутки:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Качество доп. потока:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Доп. поток:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Включить параметры события</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Качество при событии:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Основной поток (событие):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Аудио:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Тип кодирования аудио:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Тип аудиовхода:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Копировать в...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Через DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Расписание записи:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Через NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Управление NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Расписание снимков:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Показывать имя камеры</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Имя камеры:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Показывать дату</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Формат даты:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Формат времени:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Показывать день недели</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Атрибуты OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Размер шрифта OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Включить зоны приватности</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Вывод текста:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Включить детекцию движения</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Расписание охраны:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Звуковое оповещение</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Уведомление по e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Отправить в центр</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Оповещение на мониторе</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Отправить снимок на FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Активировать запись</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Включить детекцию саботажа</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Включить детекцию потери видео</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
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
        <source>Protocol:</source>
        <translation>Протокол:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Адрес PTZ:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Тип камеры:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Через сервер потокового вещания</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Сервер потокового вещания:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Серверы потокового вещания</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Чувствительность </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Вся область</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Настройки
изображения</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Саботаж</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Потеря видео</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Приватность</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Устройство-хост</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>Настройка интеллектуального устройства</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Переподключено.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Не удалось получить поток, переподключение.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>CStreamStateWnd</source>
        <translation>Состояние потока</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Имя группы:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Имя камеры:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Состояние записи</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Состояние сигнала</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Состояние оборудования</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Битрейт (Кбит/с)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Число подключений</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Подключённая IP-камера</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Состояние камеры</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Нет записи</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Потеря</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>System Option</source>
        <translation>Параметры системы</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Звук тревоги</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Время показа на видеостене:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Хранить журнал:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Масштаб отображения:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Время мгновенного повтора:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>Джойстик COM:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Качество изображения:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Производительность сети:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Производительность CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Автоматический вход</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Приоритет воспроизведения с NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Возобновлять просмотр</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Автосинхронизация времени:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>Автопереключение потока</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Папка видеофайлов:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Папка изображений:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Папка файлов удалённой настройки:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Движение:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспр.</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Сбой видео:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Тревожный вход:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Сбой устройства:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Сервер SMTP:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Порт SMTP:</translation>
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
        <source>Email From:</source>
        <translation>От кого:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Кому:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Включить SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Проверить e-mail</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(без изменений)</translation>
    </message>
    <message>
        <source>Configure general settings of Vexmira</source>
        <translation>Настройка общих параметров Vexmira</translation>
    </message>
    <message>
        <source>(TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>(время показа на видеостене, срок хранения журнала, качество изображения и т. д.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>Настройка путей сохранения записей, снимков,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>файлов удалённой настройки и т. д.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>Настройка звука тревоги для детекции движения, сбоя видео,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>тревожного входа и сбоя устройства.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Настройка параметров отправки и приёма e-mail.</translation>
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
        <source>20s</source>
        <translation>20 с</translation>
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
        <source>3m</source>
        <translation>3 мин</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Half A Month</source>
        <translation>Полмесяца</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Открыть аудиофайл</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Аудиофайлы</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>Не удалось сохранить язык.</translation>
    </message>
    <message>
        <source>The language changes when the client starts again.</source>
        <translation>Язык сменится при следующем запуске клиента.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Имя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Пароль содержит символ (&apos;).</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>№ порта SMTP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>The folder path is too long for the recordings&apos; paths.</source>
        <translation>Путь к папке слишком длинный для путей записей.</translation>
    </message>
    <message>
        <source>A system folder cannot hold the client&apos;s files.</source>
        <translation>Системная папка не может хранить файлы клиента.</translation>
    </message>
    <message>
        <source>The folder cannot be written.</source>
        <translation>Папка недоступна для записи.</translation>
    </message>
    <message>
        <source>The path is not a folder.</source>
        <translation>Путь не является папкой.</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Недостаточно места в папке видеофайлов.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Недостаточно места в папке изображений.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Всё равно сохранить пути?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Путь к видеофайлам изменён, перезапустите клиент.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Производительность CPU изменена, перезапустите воспроизведение.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Производительность сети изменена, перезапустите просмотр.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Настройка локальных параметров</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>Восстановлены системные настройки по умолчанию.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Сохранить изменённые системные настройки?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>В следующий раз потребуется войти с именем пользователя и паролем</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Неверный адрес e-mail.</translation>
    </message>
    <message>
        <source>Enter the password again to test a changed account.</source>
        <translation>Для проверки изменённой учётной записи введите пароль ещё раз.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Проверка e-mail</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Тестовое письмо отправлено.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Нет права на e-mail.</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Удалить метку</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Удалить метку?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Развернуть</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>№ карты</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Сумма операции</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>Ввод карты</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>Выдача карты</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Канал активации</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Установка времени</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>Запрос состояния</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Запрос баланса</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>Снятие наличных</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Внесение наличных</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Смена ПИН-кода</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Множитель: от 0 до 255.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>Доп. длина: от 0 до 255.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>Фиксированная длина: от 0 до 32.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>Мин. значение: от 0 до 32.</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>Макс. значение: от 0 до 32.</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>Ось X: от 0 до 704.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>Ось Y: от 0 до 544.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>Фиксированное смещение не может быть пустым.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>Множитель не может быть пустым.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>Длина доп. символов не может быть пустой.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>Фиксированное значение не может быть пустым.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>Мин. значение не может быть пустым.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>Макс. значение не может быть пустым.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>Длина не может быть пустой.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Позиция не может быть пустой.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>Ось X не может быть пустой.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>Ось Y не может быть пустой.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Число шестнадцатеричных цифр должно быть чётным, введите снова.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Введите допустимую шестнадцатеричную цифру.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>Макс. значение переменной не должно быть меньше минимального.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>CTransactionSet</source>
        <translation>Настройка транзакций</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Основной тип:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Подтип:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Фикс. смещение</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Смещение по маркеру</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>Значение маркера:</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Множитель:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Длина доп. символов:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фикс.</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Перем.</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Мин.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Макс.:</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>Символ конца:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Позиция:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Позиция наложения</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>Ось X:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Ось Y:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Показать префикс:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Код операции:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>Задержка: от 0 до 3600.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>Аналоговый </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>Задержка не может быть пустой.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>CTriggerSet</source>
        <translation>Настройка активации</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Канал активации</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Включить задержку</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>Modify user level failed!</source>
        <translation>Не удалось изменить уровень пользователя!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Не удалось изменить имя пользователя!</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(без изменений)</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Не удалось изменить пароль пользователя!</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Тип пользователя:</translation>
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
        <source>Verify:</source>
        <translation>Подтверждение:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Такое имя пользователя уже существует.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Ошибка регистрации!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Изменить пользователя</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Настройка камер</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Воспроизведение удалённых файлов</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Скачивание удалённых файлов</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Удалённая запись</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Переговоры</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Синхронизировать время</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Копирование локальных снимков</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Копирование локальных записей</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Настройка параметров устройств</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>Управление видеостеной</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Задание расписания записи</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Управление устройствами</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Управление группами</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Управление серверами потокового вещания</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Управление NVR</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Управление декодерами</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Закрытие программы</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Настройка локальных параметров</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Настройка э-карт</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>Настройка видеостены</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Импорт | экспорт файла настроек</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Работа со всеми журналами</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Управление всеми пользователями</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>Регистрация администратора</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Смена пользователя</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Зарегистрируйте суперпользователя.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Не удалось зарегистрировать суперпользователя.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Вход пользователя</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Try again in %1 s.</source>
        <translation>Слишком много неудачных попыток. Повторите через %1 с.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>Пользователь не существует.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Есть камеры в просмотре или воспроизведении. Остановить их?</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Выход пользователя</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Разблокировка</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Суперпольз.</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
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
        <source>Add User</source>
        <translation>Добавить пользователя</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Изменить пользователя</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Удалить выбранного пользователя?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Нельзя вводить следующие символы:</translation>
    </message>
</context>
<context>
    <name>CVexmiraApplication</name>
    <message>
        <source>User Logout</source>
        <translation>Выход пользователя</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Вход пользователя</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Сбой базы данных, перезапустите программу. Код ошибки: %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Не удалось выделить память, перезапустите программу.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Неизвестная ошибка, перезапустите программу. Код ошибки первого уровня: %1. Код ошибки второго уровня: %2.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Разрешение экрана меньше 1024*768. Всё равно запустить программу?</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Клиент уже запущен.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Образ базы данных повреждён, попытка восстановления.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Вступит в силу после перезапуска.</translation>
    </message>
    <message>
        <source>Initializing parameters, please wait...</source>
        <translation>Инициализация параметров, подождите...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>Запуск клиента...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Восстановление состояния...</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Тревога датчика</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Тревога: HDD заполнен</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Тревога: потеря видео</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Тревога: детекция движения</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Тревога: HDD не отформатирован</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Тревога: ошибка чтения/записи HDD</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Тревога: саботаж видео</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Тревога: несоответствие видеостандарта</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Тревога: несанкционированный доступ</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Сбой видеосигнала</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Тревога: ошибка записи</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Сбой массива</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Несоответствие разрешения входа и записи</translation>
    </message>
    <message>
        <source>Unknown alarm</source>
        <translation>Неизвестная тревога</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>Тревога PIR</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>Беспроводная тревога</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Экстренная тревога</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>Тревога: пересечение зоны</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>Тревога: вход в зону</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>Тревога: выход из зоны</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>Тревога: вторжение</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>Тревога: праздношатание</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>Тревога: оставленный предмет</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>Тревога: парковка</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>Тревога: быстрое движение</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>Тревога: скопление людей</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Не удалось поставить на охрану, устройство: %s, код ошибки: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Не удалось поставить на охрану, NVR: %s, код ошибки: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Не удалось поставить на охрану, декодер: %s, код ошибки: %d.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IP-камера</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Нулевой канал</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Идёт обновление базы данных.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>База данных не существует или доступна только для чтения.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Сбой базы данных, переустановите базу данных. Код:</translation>
    </message>
</context>
<context>
    <name>CVolumeWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>CWarnDlgClass</name>
    <message>
        <source>CWarmDlg</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Тип шифрования</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Уровень сигнала</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Скорость (Мбит/с)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation>WPA-PSK</translation>
    </message>
    <message>
        <source>WPA-Enterprise</source>
        <translation>WPA-Enterprise</translation>
    </message>
    <message>
        <source>WPA2_PSK</source>
        <translation>WPA2_PSK</translation>
    </message>
    <message>
        <source>WPA2-Enterprise</source>
        <translation>WPA2-Enterprise</translation>
    </message>
</context>
<context>
    <name>CWifiSettings</name>
    <message>
        <source>Automatic Switch</source>
        <translation>Автопереключение</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Проводной режим</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>Файлы сертификатов</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Открыть файл сертификата</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Выбор Wi-Fi</translation>
    </message>
    <message>
        <source>Key %1 cannot be empty.</source>
        <translation>Ключ %1 не может быть пустым.</translation>
    </message>
    <message>
        <source>Key %1 cannot contain the following symbols(like &apos;.).</source>
        <translation>Ключ %1 не может содержать символы (например, &apos;.).</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Введите допустимые шестнадцатеричные символы.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Введите 10 шестнадцатеричных символов.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Введите 26 шестнадцатеричных символов.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Введите 5 символов ASCII.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Введите 13 символов ASCII.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>Ключ 1 не может быть пустым.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>Ключ 1 не может содержать символы (например, &apos;.).</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>Длина ключа: от 0 до 63.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>Идентификатор не может быть пустым.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>Неверная маска подсети.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Неверный шлюз по умолчанию.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>Неверный DNS 1.</translation>
    </message>
    <message>
        <source>DNS 2 is not correct.</source>
        <translation>Неверный DNS 2.</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>SSID не может быть пустым.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>SSID не может содержать символы (например, &apos;.).</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>PIN-код устройства обновлён.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Не удалось обновить PIN-код устройства.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>Неверный PIN-код.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Ошибка исправления.</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Исправлено.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Не удалось прервать отправку сертификата.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Отправка сертификата прервана.</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Путь к файлу сертификата не может быть пустым.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Ошибка отправки сертификата.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Сертификат отправлен.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Сеть отключена. Состояние неизвестно.</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>1024*768</source>
        <translation>1024*768</translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation>1280*1024</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Открыть файл снимка</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Открыть видеофайл</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Открыть файл журнала</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Система</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Сменить пользователя</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Параметры системы</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Импорт файла настроек клиента</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Экспорт файла настроек клиента</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Главный вид</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Э-карта</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Поиск событий</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Импорт камер</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Настройка камер</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Управление DVR</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Охрана устройств</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Открыть мастер</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Устройство ведёт трансляцию или переговоры, сначала остановите их.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Нет права на импорт файла настроек.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Выберите файл базы данных</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Файлы базы данных</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Импорт в базу данных</translation>
    </message>
    <message>
        <source>Failed to import the database, not allowed to import this file. </source>
        <translation>Не удалось импортировать базу данных: импорт этого файла запрещён. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Идёт импорт в базу данных.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Базы данных импортированы. Перезапустите программу.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Нет права на экспорт файла настроек.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Экспорт файла базы данных</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Файлы настроек</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Экспорт базы данных</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Базы данных экспортированы.</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Руководство пользователя не найдено.</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-камера </translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Цикл в одном окне</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Цикл в нескольких окнах</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Время показа</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 с</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40 с</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 мин</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>Настройка невозможна во время просмотра.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Серийный №</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Остановить трансляцию</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Нет права на трансляцию.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Не удалось начать трансляцию!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Начать трансляцию</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Серийный № устройства</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>Настройка устройства</translation>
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
        <source>Channels</source>
        <translation>Каналы</translation>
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
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Празд.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>Нулевой канал</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>Банкомат</translation>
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
        <source>HDD Number:</source>
        <translation>Число HDD:</translation>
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
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2:</translation>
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
        <source>Encode/Decode Version:</source>
        <translation>Версия кодека:</translation>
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
        <source>Device No.:</source>
        <translation>№ устройства:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Перезапись:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Масштаб основного BNC:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Масштаб спот-BNC:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>Синхронизация IP-камер</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>Режим вывода меню:</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>Plug and Play IP-камер</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>Аналоговые каналы:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Вкл./откл.</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Цифровые каналы:  </translation>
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
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Свои протоколы</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Настройки сети</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>Отказоустойчивость</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Балансировка нагрузки</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Несколько адресов</translation>
    </message>
    <message>
        <source>NIC1</source>
        <translation>Сетевая карта 1</translation>
    </message>
    <message>
        <source>NIC2</source>
        <translation>Сетевая карта 2</translation>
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
        <source>MTU(Byte):</source>
        <translation>MTU (байт):</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Порт устройства:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>Multicast:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>Порт HTTP:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>Маршрут по умолчанию:</translation>
    </message>
    <message>
        <source>LAN1</source>
        <translation>LAN1</translation>
    </message>
    <message>
        <source>LAN2</source>
        <translation>LAN2</translation>
    </message>
    <message>
        <source>Main NIC:</source>
        <translation>Основная сетевая карта:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>Порт RTSP:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Дополнительно</translation>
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
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>PPPOE:</source>
        <translation>PPPoE:</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Wifi:</source>
        <translation>Wi-Fi:</translation>
    </message>
    <message>
        <source>FTP:</source>
        <translation>FTP:</translation>
    </message>
    <message>
        <source>SNMP:</source>
        <translation>SNMP:</translation>
    </message>
    <message>
        <source>UPnP:</source>
        <translation>UPnP:</translation>
    </message>
    <message>
        <source>Bonjour:</source>
        <translation>Bonjour:</translation>
    </message>
    <message>
        <source>SOCKS:</source>
        <translation>SOCKS:</translation>
    </message>
    <message>
        <source>Qos:</source>
        <translation>QoS:</translation>
    </message>
    <message>
        <source>HTTPS:</source>
        <translation>HTTPS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Дополнительно:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>Летнее время:</translation>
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
        <source>Alarm Schedule settings, maximum 8 time frames per day.</source>
        <translation>Настройки расписания тревог, не более 8 периодов в день.</translation>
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
        <source>Other Alarm</source>
        <translation>Другая тревога</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Тип тревоги:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>Режим активации тревоги.</translation>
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
        <source>Disk Raid</source>
        <translation>RAID дисков</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>Настройка NFS</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>Настройка RAID</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>Настройка eSATA/miniSAS</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>Удалить недействительные диски</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Копия журнала устройства</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Ход:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат.</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>Режим хранения:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Атрибут группы HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Квота</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Пропуск кадров</translation>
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
        <source>Email Linkage</source>
        <translation>Уведомление по e-mail</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>Файл записи</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>Файл снимка</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Канал:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Атрибут:</translation>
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
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Экспорт изображений</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Копировать</translation>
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
        <source>RS232 Settings</source>
        <translation>Настройки RS-232</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Последовательный порт:</translation>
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
        <source>Update and Control</source>
        <translation>Обновление и управление</translation>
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
        <source>Remote control Settings</source>
        <translation>Настройки пульта ДУ</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>Настройки пульта ДУ:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Настройки летнего времени</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Летнее время</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Первый</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Второй</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Третий</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Четвёртый</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Последний</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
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
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Сдвиг летнего времени:</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>Настройка параметров</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>Кодирование нулевого канала:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Макс. битрейт:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Настройки разделения экрана</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Время показа:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Порядок камер:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>Использование ресурсов</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Просмотр:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Воспроизведение:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>Модуль IP-камер:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>Чтение/запись сетевого диска:</translation>
    </message>
    <message>
        <source>ATM Settings</source>
        <translation>Настройки банкомата</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>Банкомат:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>Включить банкомат</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>Режим ввода:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>Перехват по сети</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>IP-сеть</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Перехват по порту</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Последовательная сеть</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>Тип банкомата:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>Анализ пакетов:</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Данные транзакций:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Активация канала:</translation>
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
    <name>DiskSpace</name>
    <message>
        <source>No folder is set for these files. Choose one in System Option, &quot;%1&quot;</source>
        <translation>Папка для этих файлов не задана. Выберите её в разделе «Параметры системы», «%1»</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written. Choose another in System Option, &quot;%2&quot;</source>
        <translation>Папка «%1» недоступна для записи. Выберите другую в разделе «Параметры системы», «%2»</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>DNS Server Address1:</source>
        <translation>Адрес DNS-сервера 1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>Адрес DNS-сервера 2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP тревожного сервера:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Порт тревожного сервера:</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>Форма действий</translation>
    </message>
    <message>
        <source>PTZ Linkage</source>
        <translation>Реакция PTZ</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>№ канала:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Патруль</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Маршрут</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Звуковое оповещение</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Уведомление по e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Отправить в центр</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Оповещение на мониторе</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Отправить снимок на FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Активировать запись</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>Список действий</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>DDNS Settings</source>
        <translation>Настройки DDNS</translation>
    </message>
    <message>
        <source>Enable DDNS</source>
        <translation>Включить DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Тип протокола:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Адрес сервера:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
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
        <source>Domain:</source>
        <translation>Домен:</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>DST Settings</source>
        <translation>Настройки летнего времени</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Летнее время</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Первое</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Второе</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Третье</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Четвёртый</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Последний</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Сдвиг летнего времени:</translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>Настройки e-mail</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Откл.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>E-mail отправителя:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>Пароль отправителя:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>E-mail получателя:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Интервал отправки:</translation>
    </message>
    <message>
        <source>1min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>3min</source>
        <translation>3 мин</translation>
    </message>
    <message>
        <source>5min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <source>15min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Вложение</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Включить SSL</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>Настройки e-mail</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Адрес e-mail:</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Ftp Settings</source>
        <translation>Настройки FTP</translation>
    </message>
    <message>
        <source>Main FTP</source>
        <translation>Основной FTP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>Сервер FTP:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>Порт FTP:</translation>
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
        <source>Directory:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>Сохранять в корневую папку</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Верхняя папка</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Папка второго уровня</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Верхняя папка:</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Номер устройства</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>IP устройства</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Подпапка:</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Номер канала</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>Второй FTP</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>DlgNFSSettings</source>
        <translation>Настройки NFS</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP сервера</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Путь к файлу</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
</context>
<context>
    <name>DlgNTPSettings</name>
    <message>
        <source>NTP Settings</source>
        <translation>Настройки NTP</translation>
    </message>
    <message>
        <source>Enable NTP</source>
        <translation>Включить NTP</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Адрес сервера:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>Порт NTP:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Синхронизировать каждые:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Часовой пояс:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>ч</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>PPPOE Settings</source>
        <translation>Настройки PPPoE</translation>
    </message>
    <message>
        <source>Enable PPPOE</source>
        <translation>Включить PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>IP PPPoE:</translation>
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
        <source>Confirm Password:</source>
        <translation>Подтверждение пароля:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>DlgSNMPSettings</source>
        <translation>Настройки SNMP</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>Порт SNMP:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>Включить SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>Включить SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Сообщество чтения:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Сообщество записи:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>IP trap:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Порт trap:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>Включить SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>Чтение и запись</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Уровень безопасности:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>Тип аутентификации:</translation>
    </message>
    <message>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>SHA</translation>
    </message>
    <message>
        <source>License Password:</source>
        <translation>Ключ аутентификации:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>Подтверждение ключа:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Тип шифрования:</translation>
    </message>
    <message>
        <source>DES</source>
        <translation>DES</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>Private Password:</source>
        <translation>Ключ шифрования:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Подтверждение ключа:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Только чтение</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>DlgWifiSelect</source>
        <translation>Выбор Wi-Fi</translation>
    </message>
    <message>
        <source>Wireless network resource</source>
        <translation>Доступные беспроводные сети</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>DlgWifiSettings</source>
        <translation>Настройки Wi-Fi</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Настройки Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Настройки Wi-Fi</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Режим работы:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Режим безопасности:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation>WPA-PSK</translation>
    </message>
    <message>
        <source>WPA-enterprise</source>
        <translation>WPA-Enterprise</translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <translation>WPA2-PSK</translation>
    </message>
    <message>
        <source>WPA2-enterprise</source>
        <translation>WPA2-Enterprise</translation>
    </message>
    <message>
        <source>Encryption Type:</source>
        <translation>Тип шифрования:</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation>TKIP</translation>
    </message>
    <message>
        <source>Certify Mode:</source>
        <translation>Режим аутентификации:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Открытый</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Общий ключ</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Длина ключа:</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64 бит</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128 бит</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152 бит</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Тип ключа:</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Ключ 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Ключ 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Ключ 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Ключ 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Тип аутентификации:</translation>
    </message>
    <message>
        <source>EAP-TTLS</source>
        <translation>EAP-TTLS</translation>
    </message>
    <message>
        <source>EAP-TLS</source>
        <translation>EAP-TLS</translation>
    </message>
    <message>
        <source>EAP-PEAP</source>
        <translation>EAP-PEAP</translation>
    </message>
    <message>
        <source>Anonymous Identity:</source>
        <translation>Анонимный идентификатор:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Идентификатор:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>Версия EAPOL:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Внутренняя аутентификация:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>Версия PEAP:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>Метка PEAP:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>Сертификат ЦС:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>Сертификат пользователя:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Сертификат закрытого ключа:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>PIN устройства:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Тип подключения:</translation>
    </message>
    <message>
        <source>PBC</source>
        <translation>PBC</translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation>PIN точки доступа</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>PIN-код маршрутизатора:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>Настройки WLAN</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>Режим сетевой карты:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>Включить DHCP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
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
        <source>Obtain DNS Auto</source>
        <translation>Получать DNS автоматически</translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation>IP DNS1:</translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation>IP DNS2:</translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>ESATASASUsage</name>
    <message>
        <source>ESATASASUsage</source>
        <translation>Использование eSATA/miniSAS</translation>
    </message>
    <message>
        <source>eSATA:</source>
        <translation>eSATA:</translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation>Запись / снимок</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>miniSAS:</source>
        <translation>miniSAS:</translation>
    </message>
    <message>
        <source>eSATA </source>
        <translation>eSATA </translation>
    </message>
    <message>
        <source>miniSAS </source>
        <translation>miniSAS </translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>Все группы</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDDAttribute</source>
        <translation>Атрибут HDD</translation>
    </message>
    <message>
        <source>HDD No.:</source>
        <translation>№ HDD:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>№ группы HDD:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Атрибут:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Резервный</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Только чтение</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDDGroupAttribute</source>
        <translation>Атрибут группы HDD</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>№ группы HDD</translation>
    </message>
</context>
<context>
    <name>HourTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Новая строка</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Новый столбец</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
</context>
<context>
    <name>IPCParameter</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>IPChannel No.:</source>
        <translation>№ IP-канала:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Режим входа:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/доменное имя:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Адрес сервера:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Порт: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Серийный № устройства:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Доменное имя устройства:</translation>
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
        <source>Channel No.:</source>
        <translation>№ канала:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>№ канала: от 1 до 64.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Производитель:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Способ добавления:</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>Файл журнала</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Открыть файл журнала</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Файлы журнала (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Время операции</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Имя сервера</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Дейст.</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Примечание</translation>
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
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Файл журнала не подходит!</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Локальный журнал</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Удалённый журнал</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> не существует.</translation>
    </message>
</context>
<context>
    <name>MinuteTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Новая строка</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Новый столбец</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
</context>
<context>
    <name>NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Добавить каналы</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>Серийный № NVR</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation>Копирование расписания NVR</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Копировать в:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>Настройка NVR</translation>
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
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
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
        <source>HDD Number:</source>
        <translation>Число HDD:</translation>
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
        <source>Encode Version:</source>
        <translation>Версия кодирования:</translation>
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
        <source>Record Replace:</source>
        <translation>Перезапись:</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Цифровые каналы:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Канал:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Расписание:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Копировать в</translation>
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
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат.</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Ход:</translation>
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
        <source>Upload to Center</source>
        <translation>Отправить в центр</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Атрибут:</translation>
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
        <source>Reboot</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Нет права на просмотр.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Нет права на управление PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Нет права на снимки.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Нет права на запись.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Нет права на настройку камер.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Нет права на удалённое воспроизведение.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет права на удалённое скачивание.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Нет права на воспроизведение видеофайлов.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Нет права на переговоры.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Нет права на синхронизацию времени.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Нет права на копирование локальных снимков.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Нет права на копирование локальных записей.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Нет права на аудиотрансляцию.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Нет права на настройку э-карт.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>У камеры нет права на просмотр.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>У некоторых камер нет права на просмотр.</translation>
    </message>
</context>
<context>
    <name>PreviewActions</name>
    <message>
        <source>starts preview failed.</source>
        <translation>не удалось начать просмотр.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Не удалось начать удалённое воспроизведение!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Не удалось сделать снимок.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Сбой при воспроизведении камеры %1, воспроизведение остановлено!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Сбой при скачивании с камеры %1, скачивание остановлено!</translation>
    </message>
</context>
<context>
    <name>ProgressUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Изменить группу</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Убрать группу</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Изменить камеру</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Убрать камеру</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Начать просмотр</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Остановить просмотр</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Снимок при просмотре</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Начать запись просмотра</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Остановить запись просмотра</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Начать переговоры</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Завершить переговоры</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Синхронизировать время</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Начать удалённое воспроизведение</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Остановить удалённое воспроизведение</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Начать воспроизведение</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Остановить воспроизведение</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Начать скачивание записи</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Остановить скачивание записи</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Снимок при воспроизведении</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Начать локальное воспроизведение</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Остановить локальное воспроизведение</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Добавить карту</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Изменить карту</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Убрать карту</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Добавить точку</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Изменить точку</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Убрать точку</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Добавить зону</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Изменить зону</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Убрать зону</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail отправлен</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Ошибка отправки e-mail</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Начать запись удалённого воспроизведения</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Остановить запись удалённого воспроизведения</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Начать автоповорот</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Остановить автоповорот</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Операция с предустановкой PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Операция с маршрутом PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Операция с патрулём PTZ</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>Снимок при удалённом воспроизведении</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Не удалось начать запись.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Не удалось включить звук.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Недостаточно свободного места на диске для записи.</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>Не удалось начать 3D-позиционирование.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Достигнуто максимальное число маршрутов патруля.</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>Настройка параметров каналов</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>Поиск удалённых файлов</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>Настройка тревожных выходов</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>Настройка праздников тревожных выходов</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>Настройка тревожных входов</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>Настройка праздников тревожных входов</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>Копирование удалённых файлов</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>Копирование удалённых снимков</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>Поиск удалённых снимков</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>Настройка параметров NFS</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>Настройка параметров HDD</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>Настройка групп HDD</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>Настройка квот HDD</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>Нет права на импорт файла настроек.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Нет права на экспорт файла настроек.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>Устройство не поддерживает настройку NTP.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>Устройство не поддерживает настройку e-mail.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>Устройство не поддерживает настройку FTP.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>Устройство не поддерживает настройку SNMP.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>Устройство не поддерживает настройку DDNS.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>Устройство не поддерживает настройку Wi-Fi.</translation>
    </message>
    <message>
        <source>Device not support Bonjour config.</source>
        <translation>Устройство не поддерживает настройку Bonjour.</translation>
    </message>
    <message>
        <source>Device not support Qos config.</source>
        <translation>Устройство не поддерживает настройку QoS.</translation>
    </message>
    <message>
        <source>Device not support HTTPS config.</source>
        <translation>Устройство не поддерживает настройку HTTPS.</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>Настройка сетевых параметров</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>Настройка параметров DDNS</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>Настройка параметров NTP</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>Настройка параметров e-mail</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>Настройка параметров RTSP</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Настройка параметров Wi-Fi</translation>
    </message>
    <message>
        <source>Bonjour Param Configuration</source>
        <translation>Настройка параметров Bonjour</translation>
    </message>
    <message>
        <source>Qos Param Configuration</source>
        <translation>Настройка параметров QoS</translation>
    </message>
    <message>
        <source>HTTPS Param Configuration</source>
        <translation>Настройка параметров HTTPS</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>Настройка параметров пользователей</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Достигнуто максимальное число пользователей.</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>Настройка параметров сбоев</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>Настройка общих параметров</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>Настройка параметров масштабирования</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>Настройка параметров синхронизации</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>Настройка режима вывода меню</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Перезагрузка выполнена.</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>Настройка праздников</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>Настройка прочих параметров</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>Настройка нулевого канала</translation>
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
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Выберите физический диск.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks. After migration completes, please reboot the device.</source>
        <translation>Начался перенос массива; не извлекайте физические диски во время переноса. После завершения перезагрузите устройство.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Глобальный резерв</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Резервный диск массива</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>Диск RAID</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Диск потерян</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>Деградирован</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>Ниже нормы</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Чужой</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Удалён</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>Нет задачи</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Задача прервана</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Задача на паузе</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Перестроить</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Проверка целостности и исправление</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Проверка целостности</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Быстрая инициализация</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Фоновая инициализация</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Перенести</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Инициализация на переднем плане</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Обратное копирование</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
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
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Тревожный выход</translation>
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
        <source>VCA Alarm Starts</source>
        <translation>Начало тревоги VCA</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>Конец тревоги VCA</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>Начало тревоги ITS</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>Конец тревоги ITS</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Начало беспроводной тревоги</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Конец беспроводной тревоги</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Начало тревоги PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Конец тревоги PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Начало экстренной тревоги</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Конец экстренной тревоги</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Начало тревоги IP-канала</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Конец тревоги IP-канала</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Потеря видео</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Несанкционированный доступ</translation>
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
        <source>IP Address Conflict</source>
        <translation>Конфликт IP-адресов</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Обрыв сети</translation>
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
        <source>IPC Address Conflict</source>
        <translation>Конфликт адресов IP-камер</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Ошибка захвата</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Несоответствие стандарта видеовыхода</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Несоответствие разрешения входа и записи</translation>
    </message>
    <message>
        <source>zorira dedude vadudoz</source>
        <translation>zorira dedude vadudoz</translation>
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
        <source>Local Configuration Time</source>
        <translation>Время локальной настройки</translation>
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
        <source>Local Operation: Restore Password</source>
        <translation>Локальная операция: сброс пароля</translation>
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
        <source>Morvik zhuan yong</source>
        <translation>Только для Morvik</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Локальная операция: экспорт изображения</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Удалённая операция: экспорт изображения</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Локальная настройка автоперестроения</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Локальная настройка резервного диска</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Локальное создание массива</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Локальное удаление массива</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Локальный перенос массива</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Локальное перестроение массива</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Локальная быстрая настройка</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Локальное создание виртуального диска</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Локальное удаление виртуального диска</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Локальное восстановление виртуального диска</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Локальное расширение виртуального диска</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Локальное обновление RAID-адаптера</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Удалённая настройка автоперестроения</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Удалённая настройка резервного диска</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Удалённое создание массива</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Удалённое удаление массива</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Удалённый перенос массива</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Удалённое перестроение массива</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Удалённая быстрая настройка</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Удалённое создание виртуального диска</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Удалённое удаление виртуального диска</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Удалённое восстановление виртуального диска</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Удалённое расширение виртуального диска</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Удалённое обновление RAID-адаптера</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Локальная операция: начало захвата</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Локальная операция: конец захвата</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Локальная операция: работа с метками</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Удалённая операция: начало захвата</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Удалённая операция: конец захвата</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Удалённая операция: работа с метками</translation>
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
        <source>Start Capture</source>
        <translation>Начать захват</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Остановить захват</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Удаление устаревших изображений</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Копирование завершено.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Выберите устройство для копирования.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>Проверка e-mail выполнена.</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Неверная дата праздника!</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Периоды пересекаются.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>Такой IP-канал уже существует.</translation>
    </message>
    <message>
        <source>Select backup device</source>
        <translation>Выбор устройства для копирования</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Достигнуто максимальное число устройств.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Изменить устройство</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Убрать устройство</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Удалённая настройка</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Достигнуто максимальное число NVR.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Поиск удалённых записей возможен только в пределах одних суток.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Удалённый захват</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Неверное имя пользователя или пароль. Проверьте имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Нет права. У пользователя нет разрешения на эту операцию с устройством.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the QDR_Init() interface before calling other interfaces.</source>
        <translation>SDK не инициализирован. Вызовите QDR_Init() перед вызовом других интерфейсов.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have the corresponding channel, or this channel has been disabled.</source>
        <translation>Ошибка номера канала: у устройства нет такого канала, или канал отключён.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>Число пользователей, подключённых к устройству, превышает максимум.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Версии SDK и устройства не совпадают.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Не удалось подключиться к устройству.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Не удалось отправить данные на устройство.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Не удалось получить данные от устройства.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Тайм-аут ответа на запрос: устройство или сеть заняты.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Переданы неверные данные: ошибка в данных, отправленных на устройство или полученных от него.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Неверный порядок вызовов.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Тайм-аут команды устройства.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Ошибка номера последовательного порта: указанный для отправки данных порт не существует.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Ошибка номера тревожного порта.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Ошибка параметра.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Канал в состоянии ошибки.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Нет жёсткого диска.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Ошибка номера HDD: форматируемый HDD не существует.</translation>
    </message>
    <message>
        <source>Device hard disk is full.</source>
        <translation>Жёсткий диск устройства заполнен.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Ошибка HDD устройства.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Устройство не поддерживает эту функцию.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Устройство занято (многоканальное декодирование).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Не удалось внести изменение на устройстве.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Неверный формат введённого пароля.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Идёт форматирование диска, операция невозможна.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Ошибка выделения ресурсов. Возможно, у устройства недостаточно памяти.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Ошибка операции на устройстве.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Программе не удалось захватить голос или открыть аудиовыход во время переговоров или трансляции.</translation>
    </message>
    <message>
        <source>Device is doing voice talk with other client software.</source>
        <translation>Устройство ведёт переговоры с другим клиентом.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Неверно введено время.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Не указан файл для воспроизведения.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Не удалось создать файл.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>Предыдущая операция не завершена.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Не удалось получить текущую позицию воспроизведения.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Ошибка воспроизведения.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Неверный формат файла.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Неверный путь.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Ошибка выделения ресурсов. Возможно, у компьютера недостаточно памяти.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Ошибка режима звуковой карты: используемый режим воспроизведения аудио не совпадает с настроенным.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Недостаточно буфера.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Не удалось создать сокет.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Не удалось настроить сокет.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Число подключений или сеансов просмотра превышает максимум, поддерживаемый SDK.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>Пользователь не существует. ID пользователя отозван или недоступен.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Ошибка записи во флеш-память устройства при обновлении.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Не удалось обновить устройство.</translation>
    </message>
    <message>
        <source>The decode card is initialized.</source>
        <translation>Карта декодирования инициализирована.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Достигнуто максимальное число вошедших пользователей.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Не удалось получить IP или MAC локального компьютера.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Канал устройства не начал кодирование.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP-адрес не совпадает.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC-адрес не совпадает.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Несовпадение языка: язык прошивки не совпадает с языком устройства.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Достигнуто максимальное число каналов воспроизведения.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Недостаточно места для резервной копии файла.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Нет устройства для копирования.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>Глубина цвета изображения не совпадает.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Размер превышает 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>Размер изображения превышает 100 КБ.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Не удалось загрузить SDK проигрывателя из текущей папки.</translation>
    </message>
    <message>
        <source>Failed to load Dekora.</source>
        <translation>Не удалось загрузить Dekora.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Звуковая карта занята другим приложением.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Не удалось присоединиться к группе multicast.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Не удалось создать файл журнала.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Не удалось привязать сокет.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Сокет закрыт.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>ID пользователя занят операцией.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Ошибка прослушивания.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Сбой программы SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Ошибка записи файла.</translation>
    </message>
    <message>
        <source>Formatting read-only HDD is forbidden.</source>
        <translation>Форматирование HDD только для чтения запрещено.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>В настройках удалённых пользователей уже есть пользователь с таким именем.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Модель устройства не совпадает при импорте параметров.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>Язык не совпадает при импорте параметров.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>Версия ПО не совпадает при импорте параметров.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>IP-канал не в сети при просмотре.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>В этом файле записи достигнут предел меток.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Имя уже существует.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Достигнуто максимальное число массивов.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Достигнуто максимальное число виртуальных дисков.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Слоты виртуальных дисков заполнены.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Физический диск для перестроения массива в состоянии ошибки.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Физический диск для перестроения массива назначен резервным.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Физический диск для перестроения массива не свободен.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Невозможен перенос массива текущего типа в новый тип.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>Перенос приостановлен.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>Перенос отменён.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Ошибка операции! Сначала удалите виртуальный диск массива.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Целевой физический диск входит в виртуальный диск и работает.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Указанный физический диск назначен виртуальному диску.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Число физических дисков не подходит для указанного уровня RAID.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Указанный виртуальный диск работает.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Идёт фоновая инициализация (BGA).</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Нельзя создать виртуальный диск на приводе ATAPI.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Перенос не требуется.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Физические диски разного типа.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>В указанном массиве нет виртуальных дисков.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Диск слишком мал для резервного.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Диск уже назначен резервным для массива.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>В массиве отсутствует диск.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Имя пустое.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Ошибка параметров.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>Физический диск недоступен.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>Массив недоступен.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>Неверный номер физического диска.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>Слишком маленький размер виртуального диска.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>Не существует.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>Недопустимая операция.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>Массив не в нормальном состоянии.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>Узел устройства виртуального диска не существует.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>Больше нельзя добавить слоты.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>У массива нет виртуальных дисков.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Недопустимый слот для виртуального диска.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>Недостаточно места.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Перемещать можно только массив в нормальном состоянии.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Идёт пересканирование или безопасное извлечение дисков.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>Массивы больше 16 ТБ не поддерживаются.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Недостаточно прав.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Ошибка загрузки при инициализации сервера потокового вещания.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Ошибка сервера потокового вещания.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Неверный входной параметр.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>Сеанс завершён.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>Ошибка в SQL-запросе.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>База данных заблокирована.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Ошибка базы данных.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Не удалось перезапустить сервер потокового вещания.</translation>
    </message>
    <message>
        <source>Get stream media server status failed.</source>
        <translation>Не удалось получить состояние сервера потокового вещания.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Ошибка сети.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Не удалось выделить память.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Не удалось создать поток выполнения или событие.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Неизвестные данные файла.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Ошибка чтения файла.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Не удалось получить сведения о файле.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Подходящие файлы не найдены.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Не удаётся перейти к указанной позиции.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Не удалось получить размер потока.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Не удалось получить заголовок потока.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Ошибка папки файлов.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Версия не поддерживается.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Неверные параметры.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Ошибка операции с видеофайлом.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Видеоканал в видео.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Ошибка библиотеки анализа кадров.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Не инициализировано.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Ошибка создания потока детекции дисков.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>Требуется восстановить индекс.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Ошибка инициализации объекта управления индексом.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Ошибка создания объекта управления индексом.</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Требуется остановить воспроизведение.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Камера недоступна.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Ошибка поиска файлов DVR.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Ошибка поиска файлов NVR.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Ошибка поиска файлов NAS.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Нет файлов для воспроизведения.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Проигрыватель не инициализирован.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Неверные параметры воспроизведения.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Воспроизведение не начато.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Ошибка снимка.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Ошибка фрагмента.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Ошибка получения потока.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Ошибка скачивания.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Файл сейчас не найден.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Ошибка инициализации проигрывателя.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Камера отключена или не существует.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>Нет ресурсов для анализа данных.</translation>
    </message>
    <message>
        <source>Alarm Input does not exist.</source>
        <translation>Тревожный вход не существует.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Операция отменена пользователем.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Метка записи не найдена.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Не удалось вставить метку записи.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>Не удалось получить ресурс управления воспроизведением.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Ошибка поиска интеллектуальных файлов.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Недостаточно места на жёстком диске.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR не в сети.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR не в сети.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Preview module is not initialized.</source>
        <translation>Модуль просмотра не инициализирован.</translation>
    </message>
    <message>
        <source>Stream has not been set to preview module.</source>
        <translation>Поток не передан модулю просмотра.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>Дескриптор окна пуст.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>В этом окне уже идёт просмотр.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Канал или устройство не существует.</translation>
    </message>
    <message>
        <source>Device is not login or the login operation is failed.</source>
        <translation>Вход на устройство не выполнен или завершился ошибкой.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>Неверный адрес устройства.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>Неверный заголовок данных потока.</translation>
    </message>
    <message>
        <source>Finding the parameter of stream media is failed.</source>
        <translation>Не удалось найти параметры потокового вещания.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Просмотр запущен в режиме канала.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Просмотр запущен в режиме потока.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Не удалось получить данные от медиаустройства.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>Просмотр не запущен.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Неверный дескриптор.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Звук воспроизводится.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Не удалось начать воспроизведение звука.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>В этом потоке звук не воспроизводится.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Не удалось остановить воспроизведение звука.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Запись уже начата.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Запись не начата.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Операция не поддерживается потоковым вещанием.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Канал недоступен.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Поток не получен.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>У устройства нет набора возможностей изображения.</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Вход на устройство не выполнен.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Ошибка DNS устройства.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Ошибка входа на устройство.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Неверные входные параметры устройства.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Имя устройства, а также адрес и порт устройства не должны повторяться.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Имя устройства, а также идентификатор устройства не должны повторяться.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Индекс канала вне диапазона.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Индекс устройства вне диапазона.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Устройство не является кодирующим.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Устройство уже существует.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Неверное имя канала.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Неверная скорость PTZ.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Индекс предустановки вне диапазона.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Канал пуст.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Канал не существует.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Камера уже существует.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Неверные входные параметры группы.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Индексы групп не должны совпадать.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Индекс камеры вне диапазона.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Неверные входные параметры камеры.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Вход на декодер не выполнен.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Ошибка DNS декодера.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Ошибка входа на декодер.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Неверные входные параметры декодера.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Имя декодера, а также адрес и порт декодера не должны повторяться.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Имя декодера, а также идентификатор декодера не должны повторяться.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Индекс канала декодера вне диапазона.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Индекс выхода декодера вне диапазона.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Индекс декодера вне диапазона.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Устройство не является декодером.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Декодер уже существует.</translation>
    </message>
    <message>
        <source>Unknown login type of decoder.</source>
        <translation>Неизвестный тип входа декодера.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Неверные входные параметры выхода декодера.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Не удалось получить разрешение.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Неверные входные параметры э-карты.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Неверные входные параметры точки.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>Вход на NVR не выполнен.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Ошибка DNS NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Ошибка входа на NVR.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Неверные входные параметры NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Имя NVR, а также адрес и порт NVR не должны повторяться.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Имя NVR, а также идентификатор NVR не должны повторяться.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Индекс NVR вне диапазона.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Устройство не является NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>NVR уже существует.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Неверные входные параметры сервера потокового вещания.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Адрес и порт сервера потокового вещания не должны повторяться.</translation>
    </message>
    <message>
        <source>This stream media server name is already used.</source>
        <translation>Это имя сервера потокового вещания уже используется.</translation>
    </message>
    <message>
        <source>This stream media server address is already used.</source>
        <translation>Этот адрес сервера потокового вещания уже используется.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Неверный адрес сервера SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Неверное имя пользователя сервера SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Неверный пароль сервера SMTP.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Неверный адрес получателя.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Неверный адрес отправителя.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Неверный путь к видеофайлам.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Неверный путь к снимкам.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Неверный путь к файлам удалённой настройки.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Неверный путь к звуковому файлу детекции движения.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Неверный путь к звуковому файлу тревоги сбоя видео.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Неверный путь к звуковому файлу тревожного входа.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Неверный путь к звуковому файлу тревоги сбоя устройства.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Неверное имя пользователя.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Неверные права пользователя.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Ошибка уровня пользователя.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>У этого уровня пользователя нет такого права.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>Камера не существует.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Устройство не существует.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Не удалось удалить файл снимка!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Не удалось удалить скачанный файл/фрагмент!</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Логическая ошибка базы данных!</translation>
    </message>
    <message>
        <source>Import the database failed!</source>
        <translation>Не удалось импортировать базу данных!</translation>
    </message>
    <message>
        <source>Compare databases failed!</source>
        <translation>Не удалось сравнить базы данных!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Ошибка запроса к базе данных!</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Не удалось сформировать письмо.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Не удалось добавить вложения.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Ошибка отправки e-mail.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server&apos;s name was not found.</source>
        <translation>Ошибка отправки e-mail: имя сервера SMTP не найдено.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the connection.</source>
        <translation>Ошибка отправки e-mail: сервер SMTP отклонил подключение.</translation>
    </message>
    <message>
        <source>Send email failed: the secure connection (TLS) to the SMTP server failed.</source>
        <translation>Ошибка отправки e-mail: не удалось защищённое подключение (TLS) к серверу SMTP.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the user name or password.</source>
        <translation>Ошибка отправки e-mail: сервер SMTP отклонил имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server did not answer in time.</source>
        <translation>Ошибка отправки e-mail: сервер SMTP не ответил вовремя.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Такое имя уже существует.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Не удалось получить сведения об оборудовании.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Не удаётся получить включённый канал декодирования!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Код ошибки: %1.</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Поставить на охрану</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Снять с охраны</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Не удалось заменить базу данных: копирование невозможно.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Не удалось обновить базу данных: копирование невозможно.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Не удалось обновить базу данных, код ошибки:</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database path: </source>
        <translation>Не удалось импортировать базу данных: недопустимая версия базы данных. Путь к базе данных: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Не удалось импортировать базу данных: её версия новее эталонной.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Не удалось импортировать базу данных: копирование невозможно.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Не удалось импортировать базу данных, код ошибки:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Не удалось скопировать эталонную базу данных: она не существует.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Не удалось скопировать эталонную базу данных: копирование невозможно.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>Приложению требуется восстановить базу данных.</translation>
    </message>
</context>
<context>
    <name>QSCEServerCfgDlg</name>
    <message>
        <source>QSCECfgDlg</source>
        <translation>Настройка сервера SCE</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Макс. битрейт:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Частота кадров:</translation>
    </message>
</context>
<context>
    <name>QtPexd</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Порт устройства: от 2000 до 65535.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недействителен</translation>
    </message>
    <message>
        <source>The device reported port %1, outside 1-65535.</source>
        <translation>Устройство сообщило порт %1 вне диапазона 1-65535.</translation>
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
        <source>Please select a device.</source>
        <translation>Выберите устройство.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP-адрес не может быть пустым.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Маска подсети не может быть пустой.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Неверная маска подсети.</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Сетевые параметры изменены.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Не удалось изменить сетевые параметры!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Пароль по умолчанию восстановлен.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Не удалось восстановить пароль по умолчанию!</translation>
    </message>
    <message>
        <source>The device reported a port outside 1-65535.</source>
        <translation>Устройство сообщило порт вне диапазона 1-65535.</translation>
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
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Добавить это устройство?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Добавить эти устройства?</translation>
    </message>
</context>
<context>
    <name>QtPexdClass</name>
    <message>
        <source>Online Device Monitor</source>
        <translation>Устройства в сети</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC-адрес:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Версия ПО:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Серийный № устройства:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Маска подсети:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Пароль для изменения сетевых параметров:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Восстановить пароль по умолчанию</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Refresh(Pexd updates every 15 seconds)</source>
        <translation>Обновить (Pexd обновляется каждые 15 секунд)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Выбор устройства</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>QtPexdItemModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Тип устройства</translation>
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
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>RemoteBackup</source>
        <translation>Удалённое копирование</translation>
    </message>
    <message>
        <source>Backup Device:</source>
        <translation>Устройство копирования:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Свободно: 1000 МБ</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>Требуется места для копии: 1000,00 МБ</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Проигрыватель копии</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Ход:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>Сведения о диске</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>RemoteFileSearchThread</name>
    <message>
        <source>Locked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Разблокирован</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Камера </translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Тип пользователя:</translation>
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
        <source>Verify:</source>
        <translation>Подтверждение:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Права</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Настройка сервера потокового вещания</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Настройка портов</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Порт прослушивания RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Частный порт:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Верхняя граница пула портов:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Нижняя граница пула портов:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Настройка каналов</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>ScheduleDaySelect</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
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
        <source>Holiday</source>
        <translation>Празд.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Празд.</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>Выбор шаблона</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Снимки по расписанию</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Снимки по событию</translation>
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
        <source>Alarm Template</source>
        <translation>Шаблон тревоги</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Шаблон%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Копировать в</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Правка шаблонов</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Имя шаблона не может быть пустым.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Такое имя шаблона уже существует.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Шаблон расписания изменён. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Сменить шаблон?</translation>
    </message>
</context>
<context>
    <name>ScheduleWidgetClass</name>
    <message>
        <source>Continuous</source>
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Копировать в</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Файлы изображений (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Снимок просмотра</translation>
    </message>
</context>
<context>
    <name>SnapshotEmail</name>
    <message>
        <source>No email privilege.</source>
        <translation>Нет права на e-mail.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail отправлен.</translation>
    </message>
    <message>
        <source>Email send result: not known (the server did not answer after the message).</source>
        <translation>Результат отправки e-mail неизвестен (сервер не ответил после письма).</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Тип пользователя:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Время входа:</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Недостаточно системных ресурсов, весь просмотр будет остановлен.</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>StreamCfgCopyDlg</source>
        <translation>Копирование настроек потока</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Копировать в:</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Все камеры</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Нет права на просмотр.</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>UPnPSettings</source>
        <translation>Настройки UPnP</translation>
    </message>
    <message>
        <source>Enable UPnP</source>
        <translation>Включить UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>Тип порта:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Порт HTTP:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Порт сервера:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>Порт RTSP:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>Порт HTTP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>Порт сервера: от 1 до 65535.</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>Порт RTSP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Тип порта</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Внешний IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Внешний порт</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>Состояние порта</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>Порт HTTP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>Порт RTSP</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Недействителен</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Действителен</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>Порт HTTP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>Порт сервера: от 1 до 65535.</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>Порт RTSP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>Включить праздник</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Название праздника:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>По месяцу</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>По неделе</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>По дню</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Дата начала:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Первый</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Второй</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Третий</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Четвёртый</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Последний</translation>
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
        <source>End Date:</source>
        <translation>Дата окончания:</translation>
    </message>
</context>
<context>
    <name>UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Путь к файлу:</translation>
    </message>
</context>
<context>
    <name>UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Создайте суперпользователя для входа.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Суперпользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Подтверждение:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Автоматический вход</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Все пользователи</translation>
    </message>
</context>
<context>
    <name>Vexmira</name>
    <message>
        <source>Control
Panel</source>
        <translation>Панель
управления</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Главный
вид</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Главный вид</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Главный вид (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Главный вид (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Главный вид (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Электронная
карта</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Э-карта</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Поиск
событий</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Поиск событий</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Импорт
камер</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Импорт камер</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Локальный
журнал</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Поиск в локальном журнале</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Пользо-
ватели</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Управление
устройствами</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Управление устройствами</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Настройка
камер</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Настройка камер</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Параметры
системы</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Параметры системы</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Тревожные
события</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Тревожные события</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Управление
NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Управление NVR</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>Сервер
вещания</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Управление серверами потокового вещания</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>Видео-
стена</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Видеостена</translation>
    </message>
    <message>
        <source>Decoder
Management</source>
        <translation>Управление
декодерами</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Управление декодерами</translation>
    </message>
    <message>
        <source>Screen
Management</source>
        <translation>Управление
экранами</translation>
    </message>
    <message>
        <source>Screen Management</source>
        <translation>Управление экранами</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Copyright (C) Vexmira. All rights reserved.</source>
        <translation>Copyright (C) Vexmira. Все права защищены.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Число управляемых камер:</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation>Панель управления</translation>
    </message>
</context>
</TS>
